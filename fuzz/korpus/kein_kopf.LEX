Stammgeflecht - Lexikondatei!

Wort#Bedeutung##
