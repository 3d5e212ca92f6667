"""Prints the live records of a dBase table as dbfread reads them, one line per record:
the field values joined by "|", None as "null", numbers in Python's repr, logicals as
"true"/"false", dates in ISO form, texts in UTF-8. The text encoding is the one the table's
language byte names. The first line lists the field names with their types, widths and
decimals."""
import sys

import dbfread


def show(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return repr(value)
    if hasattr(value, "isoformat"):
        return value.isoformat()
    return str(value)


table = dbfread.DBF(sys.argv[1], char_decode_errors="strict")
sys.stdout.reconfigure(encoding="utf-8")
print("|".join("%s %s %d %d" % (f.name, f.type, f.length, f.decimal_count) for f in table.fields))
for record in table:
    print("|".join(show(value) for value in record.values()))
