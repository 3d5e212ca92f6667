"""Reads an export as an independent reader would and prints its rows, one per line, the
cells parted by tabs, a line break inside a cell written as "\\n":
python3 read_export.py csv|html|rtf|xlsx|svg|xlsx-parts|pdf-words|pdf-word-boxes FILE... (rtf: its
table rows, "<page>" between pages; pdf-words: page, left, top and text of each word; pdf-word-boxes: page,
left, top, right, bottom and text of each word; "<file>" between files).
A merged cell shows its text in its first place and leaves the places it takes below blank; with
html-merged, rtf-merged or xlsx-merged each of those places shows the merged cell's text, as a
reader of the table sees the cell that takes it."""
import csv
import html
import html.parser
import re
import sys
import xml.etree.ElementTree as ET


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.reader(f))


class Tables(html.parser.HTMLParser):
    """The rows of the tables; a cell with a rowspan takes its column in the rows below."""

    def __init__(self, pages=False, merged=False):
        super().__init__()
        self.rows, self.cell, self.charset = [], None, None
        self.in_row, self.before_cell, self.pages = False, "", pages
        self.merged, self.spans, self.span = merged, {}, 1  # spans: column -> [rows left, text]

    def take_spanned(self):
        # The places of the row that cells above take, up to the next free one.
        row = self.rows[-1]
        while len(row) in self.spans:
            left, text = self.spans[len(row)]
            row.append(text if self.merged else "")
            if left == 1:
                del self.spans[len(row) - 1]
            else:
                self.spans[len(row) - 1][0] = left - 1

    def handle_starttag(self, tag, attrs):
        if tag == "meta":
            self.charset = dict(attrs).get("charset", self.charset)
        elif tag == "tr":
            self.rows.append([])
            self.in_row = True
        elif tag == "td":
            # unrtf writes a character that begins a cell just before the cell's tag.
            self.cell, self.before_cell = self.before_cell.strip(), ""
            self.span = int(dict(attrs).get("rowspan") or 1)
            self.take_spanned()
        elif tag == "br" and self.cell is not None:
            self.cell += "\n"
        elif tag == "table":
            self.rows.append(["<table>"])
            self.spans = {}
        elif tag == "hr" and self.pages:
            self.rows.append(["<page>"])

    def handle_endtag(self, tag):
        if tag == "td":
            if self.span > 1:
                self.spans[len(self.rows[-1])] = [self.span - 1, self.cell]
            self.rows[-1].append(self.cell)
            self.cell = None
        elif tag == "tr":
            self.take_spanned()
            self.in_row = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        elif self.in_row:
            self.before_cell += data


def read_html(path, merged=False):
    parser = Tables(merged=merged)
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return [["charset", parser.charset or ""]] + parser.rows


def read_rtf(path, merged=False):
    # unrtf turns the document's table rows into HTML table rows and a page break into a rule,
    # read as "<page>"; text outside the rows is left out. It breaks the source's lines after a
    # <br>: a cell's lines are taken without their blanks. It passes over the marks of cells
    # merged down (a cell that continues the one above, "\clvmrg", shows blank), which are read
    # from the document itself: a row's cells are defined in order, each ended by its "\cellx".
    import subprocess
    page = subprocess.run(["unrtf", "--html", path], capture_output=True, check=True).stdout
    parser = Tables(pages=True)
    parser.feed(page.decode("utf-8", "replace"))
    rows = [["\n".join(line.strip() for line in cell.split("\n") if line.strip()) for cell in row]
            for row in parser.rows if row != ["<table>"]]
    if not merged:
        return rows
    source = open(path, encoding="cp1252").read()
    continues = [[re.search(r"\\clvmrg(?![a-z])", cell) is not None for cell in re.split(r"\\cellx-?\d+", row)[:-1]]
                 for row in re.findall(r"\\trowd(.*?)\\pard", source, flags=re.S)]
    table_rows = [row for row in rows if row != ["<page>"]]
    for row, marks, above in zip(table_rows, continues, [None] + table_rows):
        for c, mark in enumerate(marks):
            if mark and above is not None and c < len(row) and c < len(above):
                row[c] = above[c]
    return rows


def read_xlsx(path, merged=False):
    import openpyxl
    import zipfile
    # openpyxl passes over what Excel refuses: a number of the sheet's XML with a decimal comma.
    with zipfile.ZipFile(path) as package:
        for part in package.namelist():
            if part.endswith(".xml"):
                text = package.read(part).decode("utf-8")
                for number in re.findall(r'\w+="-?\d+,\d+"', text):
                    print(f"Excel refuses {part}: {number}")
    sheet = openpyxl.load_workbook(path).active
    # The sheet is a grid: an empty cell keeps its column.
    rows = [["" if c is None else str(c) for c in row] for row in sheet.iter_rows(values_only=True)]
    for cells in sheet.merged_cells.ranges if merged else []:
        for r in range(cells.min_row, cells.max_row + 1):
            for c in range(cells.min_col, cells.max_col + 1):
                rows[r - 1][c - 1] = rows[cells.min_row - 1][cells.min_col - 1]
    return rows


def read_svg(path):
    # wmf2svg copies the metafile's Windows-1252 bytes into the SVG as they are, markup
    # characters included: decode them and escape the texts before parsing.
    svg = open(path, "rb").read().decode("cp1252")
    svg = re.sub(r"(<text[^>]*>)(.*?)(</text>)",
                 lambda m: m.group(1) + html.escape(m.group(2), quote=False) + m.group(3), svg,
                 flags=re.S)
    root = ET.fromstring(svg)
    return [["".join(t.itertext())] for t in root.iter() if t.tag.endswith("}text") or t.tag == "text"]


def read_pdf_words(path, boxes=False):
    # pdftotext places every word it reads: page, left edge and top edge in points (with boxes
    # also the right and bottom edges), the word.
    import subprocess
    page = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, check=True).stdout
    words, number = [], -1
    for tag in re.finditer(r'<page |<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" '
                           r'yMax="([^"]*)">([^<]*)</word>', page.decode("utf-8")):
        if tag.group(0) == "<page ":
            number += 1
        else:
            edges = tag.groups()[:4] if boxes else tag.groups()[:2]
            words.append([str(number), *edges, html.unescape(tag.group(5))])
    return words


def read_xlsx_parts(path):
    # Each part of the workbook with a digest of its bytes; the creation time is left out.
    import hashlib
    import zipfile
    with zipfile.ZipFile(path) as z:
        return [[name, hashlib.sha256(z.read(name)).hexdigest()] for name in sorted(z.namelist())
                if name != "docProps/core.xml"]


def read(reader, path):
    merged_readers = {"html-merged": read_html, "rtf-merged": read_rtf, "xlsx-merged": read_xlsx}
    if reader in merged_readers:
        return merged_readers[reader](path, merged=True)
    return {"csv": read_csv, "html": read_html, "rtf": read_rtf, "xlsx": read_xlsx, "svg": read_svg,
            "xlsx-parts": read_xlsx_parts, "pdf-words": read_pdf_words,
            "pdf-word-boxes": lambda path: read_pdf_words(path, boxes=True)}[reader](path)


for index, path in enumerate(sys.argv[2:]):
    if index > 0:
        print("<file>")
    for row in read(sys.argv[1], path):
        print("\t".join(cell.replace("\n", "\\n") for cell in row))
