STAMMGEFLECHT - LEXIKONDATEI

<Title>#Term#Bedeutung#Typ#English
Abt#Vorsteher eines Klosters#Titel#abbot
  Ahne  # Vorfahr<BR>auch: Großmutter #Verwandtschaft#
Pate#Taufzeuge<br>PateAmme#Frau, die ein fremdes Kind stillt##wet nurse#zu viel

   
Zins
Haus<br>Hof#<br>#<br>#x
<ENDE ZEILENTABELLE>
Nach#dem#Ende#nicht
