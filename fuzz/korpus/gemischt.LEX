Stammgeflecht - Lexikondatei

Umlaut#ärger##
Alt#M�hle#Ort#mill
Straße#Weg##street
