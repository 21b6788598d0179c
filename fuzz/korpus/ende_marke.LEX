Stammgeflecht - Lexikondatei

Vor#dem#Ende#x
<ende zeilentabelle>
Nach#dem#Ende#nicht
