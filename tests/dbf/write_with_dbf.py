"""Writes a dBase III table with python-dbf, as a partner program would: character, numeric,
float, logical, date and memo fields, Windows-1252 texts, a blank number and a deleted row."""
import datetime
import sys

import dbf

table = dbf.Table(sys.argv[1], "NOMBRE C(20); HORAS N(5,1); PESO F(8,3); ACTIVO L; DESDE D; NOTA M",
                  codepage="cp1252", dbf_type="db3")
table.open(dbf.READ_WRITE)
table.append(("Matemáticas ½", 2.5, 1.25, True, datetime.date(2024, 9, 16), "Señal ½ larga"))
table.append(("Lengua", None, 0.0, False, None, ""))
table.append(("Borrada", 1, 1, True, None, "x"))
dbf.delete(table[2])
table.close()
