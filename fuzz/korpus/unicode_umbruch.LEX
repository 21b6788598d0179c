Stammgeflecht - Lexikondatei

Zeile neu#deutsch zwei drei#Art #eng 
