Stammgeflecht - Lexikondatei


   
###
  #  #  #  

Wort#  Bedeutung  ##

