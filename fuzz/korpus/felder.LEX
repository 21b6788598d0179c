Stammgeflecht - Lexikondatei

Eins
Zwei#zwei
Drei#a#b
Vier#a#b#c
Fuenf#a#b#c#zu viel#und mehr
