Stammgeflecht - Lexikondatei

Amme#Frau<BR>die stillt<br>#Beruf#wet nurse
Zins#Abgabe<br><br>#Recht#
