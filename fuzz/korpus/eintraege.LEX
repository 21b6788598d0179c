Stammgeflecht - Lexikondatei

Abdecker#Schinder, Wasenmeister#Beruf#knacker
Ahne#Vorfahr<br>auch: Großmutter#Verwandtschaft#
Pate#Taufzeuge##godparent
