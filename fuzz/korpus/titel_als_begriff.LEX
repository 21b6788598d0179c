Stammgeflecht - Lexikondatei

⁠<Title>#kein Titel##
  <title>x#mit Leerzeichen##
﻿Begriff#mit Marke##
