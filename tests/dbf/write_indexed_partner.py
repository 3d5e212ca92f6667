"""Writes a partner's table with python-dbf in code page 850: 300 rows, so that a tag on it
needs branch blocks, keys repeated and out of order, accented texts, a field no tag uses."""
import datetime
import sys

import dbf

table = dbf.Table(sys.argv[1], "CODIGO C(6); NOMBRE C(30); HORAS N(5,1); DESDE D; OTRO N(3,0)",
                  codepage="cp850", dbf_type="db3")
table.open(dbf.READ_WRITE)
for i in range(300):
    table.append(("C%03d" % ((i * 37) % 150), "Niño %d camión" % i, (i % 7) - 3 + 0.5 * (i % 2),
                  datetime.date(2024, 1, 1) + datetime.timedelta(days=(i * 11) % 50), i))
dbf.delete(table[5])
table.close()
