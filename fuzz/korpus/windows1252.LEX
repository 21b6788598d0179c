Stammgeflecht - Lexikondatei

Mühle#Betrieb zum Mahlen#Ort#mill
Straße#Weg – gepflastert#Ort#street
