Stammgeflecht - Lexikondatei
