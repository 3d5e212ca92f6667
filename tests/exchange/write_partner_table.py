"""Writes a partner program's dBase table with python-dbf, as the partner would: the path, the
field list in python-dbf's notation, the code page, and the rows as a JSON list of lists
(null leaves a field blank)."""
import json
import sys

import dbf

path, fields, codepage, rows = sys.argv[1:5]
table = dbf.Table(path, fields, codepage=codepage, dbf_type="db3")
table.open(dbf.READ_WRITE)
for row in json.loads(rows):
    table.append(tuple(row))
table.close()
