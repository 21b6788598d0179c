Stammgeflecht - Lexikondatei

<Title>#Begriff#Bedeutung#Art#Englisch
Abt#Vorsteher eines Klosters#Titel#abbot
<TITLE>#A#B
