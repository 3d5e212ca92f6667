"""Reads an export as an independent reader would and prints its rows, one per line, the
cells parted by tabs: python3 read_export.py csv|html|xlsx|svg FILE."""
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
    def __init__(self):
        super().__init__()
        self.rows, self.cell, self.charset = [], None, None

    def handle_starttag(self, tag, attrs):
        if tag == "meta":
            self.charset = dict(attrs).get("charset", self.charset)
        elif tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = ""
        elif tag == "table":
            self.rows.append(["<table>"])

    def handle_endtag(self, tag):
        if tag == "td":
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def read_html(path):
    parser = Tables()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return [["charset", parser.charset or ""]] + parser.rows


def read_xlsx(path):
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
    return [["" if c is None else str(c) for c in row] for row in sheet.iter_rows(values_only=True)]


def read_svg(path):
    # wmf2svg copies the metafile's Windows-1252 bytes into the SVG as they are, markup
    # characters included: decode them and escape the texts before parsing.
    svg = open(path, "rb").read().decode("cp1252")
    svg = re.sub(r"(<text[^>]*>)(.*?)(</text>)",
                 lambda m: m.group(1) + html.escape(m.group(2), quote=False) + m.group(3), svg,
                 flags=re.S)
    root = ET.fromstring(svg)
    return [["".join(t.itertext())] for t in root.iter() if t.tag.endswith("}text") or t.tag == "text"]


rows = {"csv": read_csv, "html": read_html, "xlsx": read_xlsx, "svg": read_svg}[sys.argv[1]](sys.argv[2])
for row in rows:
    print("\t".join(row))
