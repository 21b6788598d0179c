Stammgeflecht - Lexikondatei

(*)#unehelich geboren (genealogisches Zeichen)#Abkürzung#born illegitimate (genealogical sign)
*#geboren (genealogisches Zeichen)#Abkürzung#born (genealogical sign)
*†#am Tag der Geburt gestorben (genealogisches Zeichen)#Abkürzung#died on the day of birth (genealogical sign)
10ber#Dezember (10 = decem; nicht Oktober!)#Datierung#December (10 = decem; not October!)
10bris#Decembris: im Dezember (10 = decem; nicht Oktober!)#Datierung#of December (10 = decem; not October!)
7ber#September (7 = septem; nicht Juli!)#Datierung#September (7 = septem; not July!)
7br.#September (Abkürzung, 7 = septem)#Datierung#September (abbreviation, 7 = septem)
7bris#Septembris: im September (7 = septem; nicht Juli!)#Datierung#of September (7 = septem; not July!)
8ber#Oktober (8 = octo; nicht August!)#Datierung#October (8 = octo; not August!)
8br.#Oktober (Abkürzung, 8 = octo)#Datierung#October (abbreviation, 8 = octo)
8bris#Octobris: im Oktober (8 = octo; nicht August!)#Datierung#of October (8 = octo; not August!)
9ber#November (9 = novem; nicht September!)#Datierung#November (9 = novem; not September!)
9br.#November (Abkürzung, 9 = novem)#Datierung#November (abbreviation, 9 = novem)
9bris#Novembris: im November (9 = novem; nicht September!)#Datierung#of November (9 = novem; not September!)
a. c.#anni currentis: des laufenden Jahres (lat.)#Abkürzung#of the current year (Latin)
A. D.#Anno Domini: im Jahr des Herrn (lat.)#Abkürzung#in the year of our Lord (Latin)
a. m.#ante meridiem: vormittags (lat.)#Abkürzung#before noon (Latin)
a. p.#anni praeteriti: des vergangenen Jahres (lat.)#Abkürzung#of last year (Latin)
a. St.#alten Stils (julianisch)#Abkürzung#old style (Julian)
abavia#Ururgroßmutter#Latein#great-great-grandmother
abavus#Ururgroßvater#Latein#great-great-grandfather
abbas#Abt, Vorsteher eines Klosters (lat.)#Kirche#abbot, head of a monastery (Latin)
abbatissa#Äbtissin, Vorsteherin eines Frauenklosters (lat.)#Kirche#abbess, head of a convent (Latin)
Abdankung#Leichenrede, Trauerfeier (schweizerisch, süddeutsch)#Kirche#funeral oration, funeral service (Swiss, South German)
Abdecker#Beseitiger und Verwerter verendeter Tiere (Haut, Knochen, Fett); oft zugleich Henkersknecht; galt als unehrlich#Beruf#knacker, renderer of dead animals
Abdominaltyphus#Unterleibstyphus (Typhus abdominalis)#Krankheit#typhoid fever
Abdon et Sennen#Heiligentag Abdon und Sennen, 30. Juli#Datierung#feast of St Abdon and Sennen, 30 July
Abendmahl#Sakrament von Brot und Wein (evangelisch)#Kirche#Lord's Supper, holy communion (Protestant)
Abfindung#Erbteil, mit dem die Geschwister des Hoferben abgefunden werden#Recht#settlement paid to the heir's siblings
ABGB#Allgemeines bürgerliches Gesetzbuch für Österreich, seit 1812 in Kraft#Recht#Austrian General Civil Code, in force from 1812
Ableben#Tod#Allgemein#decease, death
Ablösung#Loskauf von Grundlasten und Diensten durch Geld oder Land (19. Jahrhundert)#Land und Abgaben#redemption of feudal dues and services by money or land (19th century)
ablutus#abgewaschen; in Kirchenbüchern: getauft#Latein#washed; in parish registers: baptized
abnepos#Ururenkel (Sohn des Urenkels); einige Glossare geben auch Großneffe an#Latein#great-great-grandson; some glossaries also give great-nephew
abneptis#Ururenkelin (Tochter des Urenkels); einige Glossare geben auch Großnichte an#Latein#great-great-granddaughter; some glossaries also give great-niece
abortiva#zu früh geboren (von einem Mädchen): Frühgeburt oder Fehlgeburt#Latein#born too early (of a girl): premature or miscarried
abortivum#Fehlgeburt, zu früh geborene Leibesfrucht#Latein#miscarriage, a foetus born too early
abortivus#zu früh geboren (von einem Knaben): Frühgeburt oder Fehlgeburt; in Kirchenbüchern für ein zu früh, tot oder nicht lebensfähig geborenes Kind#Latein#born too early (of a boy): premature or miscarried; in church books for a child born too early, dead or unable to live
abortus#Fehlgeburt#Latein#miscarriage
abscessus#Geschwür, Eiterbeule (Abszess) (lat.)#Krankheit#abscess (Latin)
Abschichtung#Abfindung eines Kindes oder Erben mit seinem Anteil, wodurch es aus der Erbengemeinschaft ausschied#Recht#settling a child or heir with his share, by which he left the joint inheritance
Abschied#Entlassung<br>auch: Entlassungsschein, besonders aus dem Militär#Recht#discharge; also: discharge certificate, especially from the army
Abschoss#Abzugsgeld, Nachsteuer#Land und Abgaben#emigration tax
absolutus#losgesprochen (in der Beichte) (lat.)#Latein#absolved (in confession) (Latin)
Abt#Vorsteher einer Abtei (Mönchskloster)#Kirche#abbot, head of an abbey
Äbtissin#Vorsteherin einer Frauenabtei#Kirche#abbess, head of a convent
Abzehrung#Auszehrung, Abmagerung#Krankheit#wasting, emaciation
Abzugsgeld#Abgabe beim Wegzug aus einem Herrschaftsgebiet mit dem Vermögen#Land und Abgaben#emigration tax on property taken out of the territory
ac#und#Latein#and
Acatholicus#nichtkatholisch (meist evangelisch)#Latein#non-Catholic (usually Protestant)
accisor#Akziser, Einnehmer der Verbrauchssteuer (mittellateinisch) (lat.)#Beruf#excise collector (Medieval Latin) (Latin)
accola#Inwohner: Bewohner eines Ortes ohne eigenes Haus, der zur Miete oder bei einem Bauern wohnt; oft gleichbedeutend mit incola gebraucht#Latein#lodger, inhabitant without a house of his own, living in rented rooms or with a farmer; often used like incola
Achtelhof#Achtel eines ganzen Hofes nach dem Hoffuß, meist eine Bausölde mit etwas Feld#Land und Abgaben#eighth of a whole farm in the Hoffuß, mostly a Bausölde with a little land
Acker#Acker<br>als Flächenmaß regional verschieden (sächsischer Acker etwa 0,55 ha)#Maß und Münze#field; as a measure of area varying by region (Saxon acker about 0.55 ha)
Ackerbürger#Stadtbürger, der hauptsächlich von Landwirtschaft lebt#Stand#townsman living mainly from farming
Ackerknecht#Knecht für die Feldarbeit#Beruf#farmhand for field work
Ackermann#Bauer mit eigenem Gespann, Vollbauer (mitteldeutsch)#Stand#farmer with his own team, full farmer (Central German)
actuarius#Aktuar, Schreiber eines Amtes oder Gerichts (lat.)#Beruf#actuary, clerk of an office or court (Latin)
actum#geschehen, verhandelt (am Schluss einer Urkunde vor Ort und Datum)#Latein#done, transacted (at the end of a document before place and date)
actum ut supra#geschehen wie oben (Ort und Tag wie oben angegeben)#Latein#done as above (place and day as given above)
ad centum annos#an die hundert Jahre (alt)#Latein#nearly a hundred years (old)
ad sepulturam#zum Begräbnis#Latein#to the burial
Ad te levavi#erster Advent (nach dem Introitus): vierter Sonntag vor dem Christfest#Datierung#first Sunday of Advent (after the introit): fourth Sunday before Christmas
Adalberti#Heiligentag Adalbert von Prag, 23. April; 24. April (deutsche Kalender, Georg am 23.)#Datierung#feast of St Adalbert of Prague, 23 April; 24 April (German calendars, with George on the 23rd)
aderant#anwesend waren (die Zeugen)#Latein#there were present (the witnesses)
adhuc#noch#Latein#still
Adjunkt#beigeordneter Gehilfe eines Pfarrers (oft sein Nachfolger)#Kirche#assistant to a pastor (often his successor)
Adm. Rev.#Admodum Reverendus: hochwürdig, Anrede eines Pfarrers (lat.)#Abkürzung#Very Reverend, address of a parish priest (Latin)
admodum reverendus#hochwürdig (Titel für Geistliche)#Latein#very reverend (title of clergy)
adolescens#junger Mann, Jüngling#Latein#youth, young man
Adoption#Annahme an Kindes statt#Recht#adoption
adulter#Ehebrecher#Latein#adulterer
adultera#Ehebrecherin#Latein#adulteress
adulterium#Ehebruch#Latein#adultery
advena#Fremder, Zugezogener#Latein#stranger, newcomer
Advent#die vier Wochen vor Weihnachten#Datierung#Advent, the four weeks before Christmas
advocatus#Anwalt, Rechtsbeistand vor Gericht<br>in Urkunden des Mittelalters auch Vogt: Schutzherr einer Kirche oder eines Klosters, herrschaftlicher Verwalter und Richter (lat.)#Beruf#advocate, counsel in court; in medieval charters also reeve (Vogt): protector of a church or monastery, a lord's administrator and judge (Latin)
aedicularius#Häusler: Besitzer eines kleinen Hauses mit wenig oder keinem Land (von aedicula „Häuschen“)#Latein#cottager, owner of a small house with little or no land (from aedicula, small house)
aedituus#Küster, Mesner (lat.)#Beruf#sexton, sacristan (Latin)
aeger#krank; der Kranke#Latein#sick; the sick person
Aegidii#Ägidientag, 1. September#Datierung#St Giles, 1 September
aegrotus#krank; der Kranke#Latein#sick; the sick person
aet.#aetatis: im Alter von (lat.)#Abkürzung#aged (Latin)
aetas#Alter, Lebensalter#Latein#age
aetatis#des Alters; im Alter von#Latein#of the age; aged
aetatis suae#seines (ihres) Alters, im Alter von#Latein#of his (her) age, aged
affinis#Verschwägerter, angeheirateter Verwandter#Latein#relative by marriage
affinitas#Schwägerschaft (Verwandtschaft durch Heirat)#Latein#affinity (relationship by marriage)
Afrae#Heiligentag Afra, 7. August#Datierung#feast of St Afra, 7 August
Afterlehen#Lehen, das ein Lehnsmann seinerseits weiterverlieh#Land und Abgaben#subinfeudated fief, granted on by a vassal
Aftermontag#Dienstag (schwäbisch)#Datierung#Tuesday (Swabian)
Agapiti#Heiligentag Agapitus, 18. August#Datierung#feast of St Agapitus, 18 August
agaso#Pferdeknecht, Trossknecht (lat.)#Beruf#groom, horse boy (Latin)
Agathae#Agathentag, 5. Februar#Datierung#St Agatha, 5 February
ager#Acker, Feld (lat.)#Land und Abgaben#field (Latin)
Agnaten#Verwandte im Mannesstamm (durch Männer vom gleichen Stammvater)#Verwandtschaft#agnates, kin in the male line
agnatus#Agnat: Verwandter über den Mannesstamm (lat.)#Latein#agnate, relative through the male line (Latin)
Agnetis#Agnestag, 21. Januar#Datierung#St Agnes, 21 January
agonizans#im Todeskampf liegend (lat.)#Latein#in the death agony (Latin)
agricola#Bauer, Ackerbauer#Latein#farmer, husbandman
Ahm#Ohm, Weinmaß#Maß und Münze#aam, wine measure
Ahn#Vorfahr#Verwandtschaft#ancestor
Ahne#Vorfahr, Vorfahrin<br>regional auch: Großvater oder Großmutter#Verwandtschaft#ancestor; in some regions also grandfather or grandmother
Ahnentafel#Aufstellung aller Vorfahren einer Person#Verwandtschaft#pedigree, ancestor table
Ahnfrau#weibliche Vorfahrin, Stammmutter#Verwandtschaft#female ancestor
Ahnherr#männlicher Vorfahr, Stammvater#Verwandtschaft#male ancestor, progenitor
Akkord#Vertrag, Vergleich#Recht#agreement, contract
Aktuar#Gerichtsschreiber, Protokollführer#Beruf#court clerk, recorder
Akzise#Verbrauchssteuer auf Waren, besonders in Städten#Land und Abgaben#excise on goods, especially in towns
Akziser#erhebt die Akzise (Verbrauchssteuer)#Beruf#excise collector
alb.#Albus#Abkürzung#albus
Albani#Heiligentag Alban, 21. Juni (Mainz)#Datierung#feast of St Alban, 21 June (Mainz)
Albus#Weißpfennig, Silbermünze im Rheinland und in Hessen#Maß und Münze#albus, white penny, silver coin of the Rhineland and Hesse
Alexii#Alexiustag, 17. Juli#Datierung#St Alexis, 17 July
alhier#hier, an diesem Ort#Allgemein#here, in this place
alias#sonst, anders genannt; auch: früher#Latein#otherwise (called), alias; also: formerly
alienae parochiae#aus einer fremden Pfarrei (lat.)#Latein#of another parish (Latin)
alienus#fremd, von auswärts; nicht zur Pfarrei gehörig#Latein#foreign, from elsewhere; not belonging to the parish
Alimente#Unterhaltszahlungen, besonders des Vaters für ein uneheliches Kind#Recht#maintenance, especially a father's payments for an illegitimate child
allda#dort, an jenem Ort#Allgemein#there, in that place
alldieweil#weil, da#Allgemein#because, since
Allerheiligen#Fest aller Heiligen, 1. November#Datierung#All Saints, 1 November
Allerseelen#Gedenktag aller Verstorbenen, 2. November#Datierung#All Souls, 2 November
Allerweltskirchweih#allgemeine Kirchweih in Bayern seit 1866: dritter Sonntag im Oktober#Datierung#general church-dedication feast in Bavaria from 1866: third Sunday of October
Allgemeines Landrecht#Allgemeines Landrecht für die Preußischen Staaten, gültig seit 1794#Recht#General Code for the Prussian States, in force from 1794
allhier#hier, an diesem Ort#Allgemein#here, in this place
Allmende#Gemeindeland zur gemeinsamen Nutzung (Weide, Wald)#Land und Abgaben#common land used jointly (pasture, woodland)
Allod#freies Eigentum, nicht von einem Herrn zu Lehen#Land und Abgaben#allodial land, freehold not held of a lord
allodium#Allod, Eigengut: freies, nicht geliehenes Eigentum (lat.)#Land und Abgaben#allodial land, freehold not held of a lord (Latin)
Almosen#Gabe für Arme#Allgemein#alms
Almosenpfleger#Verwalter der Armenkasse#Kirche#overseer of the poor fund
Aloysii#Heiligentag Aloisius, 21. Juni (katholisch, seit 1726)#Datierung#feast of St Aloisius, 21 June (Catholic, from 1726)
alte Fastnacht#Sonntag Invocavit, 42 Tage vor dem Ostersonntag (auch große Fastnacht)#Datierung#old Shrovetide: Invocavit Sunday, 42 days before Easter Sunday
alten Stils#nach dem julianischen Kalender datiert#Datierung#old style, dated by the Julian calendar
Altenteil#Wohnung, Land und Naturalien, die sich ein Bauer bei der Hofübergabe für sein Alter vorbehält#Recht#reserved portion: dwelling, land and goods a farmer keeps for his old age when handing over the farm
Altenteiler#Altbauer, der vom Altenteil lebt#Stand#retired farmer living on his reserved portion
Altersbrand#Absterben von Zehen oder Fuß im Alter durch Durchblutungsstörung (Gangrän)#Krankheit#senile gangrene of toes or foot from poor circulation
Altersschwäche#Tod aus Alter und Kräfteverfall ohne bestimmte Krankheit#Krankheit#old age, death from age and decline without a specific illness
Altlutheraner#Lutheraner, die die preußische Union ablehnten (ab etwa 1830)#Kirche#Old Lutherans, who rejected the Prussian Union (from about 1830)
Altmutter#Großmutter; Vorfahrin#Verwandtschaft#grandmother; ancestress
Altsitzer#Altbauer, der den Hof übergeben hat und vom Altenteil lebt#Stand#retired farmer living on his reserved portion
Altvater#Großvater; Vorfahr, Stammvater#Verwandtschaft#grandfather; ancestor, patriarch
alumna#Pflegetochter, Zögling#Latein#foster daughter, pupil
alumnus#Pflegesohn, Zögling#Latein#foster son, pupil
alutarius#Weißgerber: gerbte mit Alaun feines, helles Leder (von aluta: weißgegerbtes Leder) (lat.)#Beruf#tawer, who tanned fine light leather with alum (from aluta: tawed leather) (Latin)
Amandi#Heiligentag Amandus, 6. Februar#Datierung#feast of St Amandus, 6 February
Ambrosii#Ambrosiustag, 4. April (Todestag; ältere Kalender, evangelisch); im römischen Kalender 7. Dezember#Datierung#St Ambrose, 4 April (day of his death; older calendars, Protestant); in the Roman calendar 7 December
Ameisler#sammelte im Wald die Puppen der Waldameise (Ameiseneier), trocknete sie und verkaufte sie als Vogelfutter und für Arzneien; seit dem 17. Jahrhundert in Österreich, Bayern und Böhmen belegt, meist Nebenerwerb armer Bauern; heute verboten und ausgestorben#Beruf#gathered the pupae of wood ants (ant eggs) in the forest, dried them and sold them as bird food and for medicines; recorded from the 17th century in Austria, Bavaria and Bohemia, mostly a sideline of poor peasants; today forbidden and extinct
amita#Tante väterlicherseits, Schwester des Vaters#Latein#paternal aunt, father's sister
amita magna#Großtante: Schwester des Großvaters (lat.)#Latein#great-aunt: grandfather's sister (Latin)
amitina#Base, Cousine: Tochter der Vaterschwester (lat.)#Latein#female cousin: daughter of the father's sister (Latin)
amitinus#Vetter, Sohn der Vaterschwester#Latein#cousin, son of the father's sister
Amme#Frau, die ein fremdes Kind stillt#Beruf#wet nurse
Amt#Verwaltungs- und Gerichtsbezirk eines Landesherrn; auch eine Stelle, ein Dienst#Recht#district of administration and justice; also an office, a post
Amtm.#Amtmann#Abkürzung#district officer
Amtmann#Vorsteher eines Amtes, Verwaltungs- und oft Gerichtsbeamter einer Herrschaft#Beruf#bailiff, district officer of a lordship
Amtshaus#Sitz eines Amtes#Allgemein#office of a district
Amtsschreiber#Schreiber eines Amtes#Beruf#clerk of a district office
an#Jahr (im französischen Revolutionskalender, z. B. an XII)#Datierung#year (in the French Republican calendar, e.g. an XII)
Anabaptista#Wiedertäufer, Täufer#Latein#Anabaptist
anasarca#Hautwassersucht (lat.)#Krankheit#dropsy under the skin (Latin)
Anbauer#Besitzer einer spät angelegten kleinen Stelle ohne Anteil an den alten Hufen (niedersächsisch)#Stand#holder of a small, late-founded holding without share in the old hides (Lower Saxon)
ancilla#Magd: Dienerin in Haus oder Hof (lat.)#Beruf#maid, female servant in house or farm (Latin)
Andergeschwisterkind#Cousin oder Cousine zweiten Grades (Kind eines Geschwisterkindes der Eltern)#Verwandtschaft#second cousin
Andreae#Andreastag, 30. November#Datierung#St Andrew, 30 November
Anerbe#einziger Hoferbe, der den Hof ungeteilt erhält#Recht#sole heir to the undivided farm
Anerbenrecht#Erbrecht, nach dem der Hof ungeteilt an einen Erben geht und die Geschwister abgefunden werden#Recht#impartible inheritance: the farm passes undivided to one heir, the siblings are paid off
aneurysma#Erweiterung einer Schlagader, deren Platzen tödlich ist (lat.)#Krankheit#aneurysm, widening of an artery, fatal if it bursts (Latin)
Anger#Grasplatz im Dorf, Dorfwiese#Land und Abgaben#village green
angina#Halsentzündung, Bräune (lat.)#Krankheit#quinsy, sore throat (Latin)
angina membranacea#häutige Bräune: Diphtherie oder Krupp (lat.)#Krankheit#membranous croup: diphtheria (Latin)
anjetzo#jetzt#Allgemein#now
Anker#kleines Fass für Wein oder Branntwein, etwa 34 bis 40 Liter#Maß und Münze#anker, small cask for wine or spirits of about 34 to 40 litres
ann.#annorum: (im Alter) von ... Jahren; anno: im Jahr (lat.)#Abkürzung#of ... years; in the year (Latin)
Annae#Annentag, 26. Juli#Datierung#St Anne, 26 July
Annahme an Kindes statt#Adoption#Recht#adoption
anni#des Jahres (Genitiv); Jahre (Mehrzahl)#Latein#of the year; years
anni currentis#des laufenden Jahres#Latein#of the current year
annis#(mit) Jahren#Latein#(with) years
anno#im Jahr#Latein#in the year
anno aetatis#im ... Lebensjahr#Latein#in the ... year of age
anno Domini#im Jahr des Herrn#Latein#in the year of our Lord
anno luctus#im Trauerjahr (nach dem Tod des Ehegatten)#Latein#in the year of mourning (after the spouse's death)
anno praeterito#im vergangenen Jahr (lat.)#Latein#last year (Latin)
anno sequenti#im folgenden Jahr (lat.)#Latein#in the following year (Latin)
annorum#(im Alter) von ... Jahren#Latein#of ... years (of age)
annos nata#... Jahre alt (weiblich)#Latein#... years old (feminine)
annos natus#... Jahre alt (männlich)#Latein#... years old (masculine)
annotatio#Anmerkung, Vermerk (lat.)#Latein#note, remark (Latin)
Annuntiatio Mariae#Mariä Verkündigung, 25. März (lat.)#Datierung#Annunciation, 25 March (Latin)
annus#Jahr#Latein#year
Anselmi#Heiligentag Anselm, 21. April#Datierung#feast of St Anselm, 21 April
anserarius#Gänsehirt (von anser: Gans) (lat.)#Beruf#gooseherd (from anser: goose) (Latin)
Anspänner#Bauer, der mit eigenem Gespann Spanndienste leistet (mitteldeutsch)#Stand#farmer owing team service with his own horses (Central German)
ante altare#vor dem Altar (begraben) (lat.)#Latein#(buried) before the altar (Latin)
ante copulationem#vor der Trauung (z. B. empfangen oder geboren)#Latein#before the wedding (e.g. conceived or born)
ante diem#am ... Tag vor (den Kalenden, Nonen oder Iden), beide Endtage mitgezählt: ante diem III Idus Martii ist der dritte Tag vor den Iden des März, also zwei Tage vor ihnen (lat.)#Datierung#on the ... day before (the Kalends, Nones or Ides), counting both ends: ante diem III Idus Martii is the third day before the Ides of March, i.e. two days before them (Latin)
ante meridiem#vormittags#Latein#before noon
antea#vorher, früher#Latein#before, earlier
antecessor#Vorgänger (im Amt oder auf dem Hof)#Latein#predecessor (in office or on the farm)
antedictus#vorher genannt (lat.)#Latein#aforesaid (Latin)
antemeridiana#vormittäglich (z. B. hora antemeridiana)#Latein#of the forenoon
anthrax#Milzbrand; auch Karbunkel (lat.)#Krankheit#anthrax; also carbuncle (Latin)
Antonii#Antonius der Einsiedler (Abt): 17. Januar<br>Antonius von Padua: 13. Juni#Datierung#St Anthony the Abbot: 17 January; St Anthony of Padua: 13 June
Antonii Abbatis#Heiligentag Antonius der Einsiedler, 17. Januar#Datierung#feast of St Anthony the Hermit, 17 January
Antonii de Padua#Heiligentag Antonius von Padua, 13. Juni#Datierung#feast of St Anthony of Padua, 13 June
Antoniusfeuer#Vergiftung durch Mutterkorn, einen Pilz im Roggen (Ergotismus): in der brandigen Form starben Finger, Zehen und Glieder ab, in der krampfartigen Form (Kriebelkrankheit) kamen Kribbeln, schmerzhafte Krämpfe und Wahn; im Mittelalter in Seuchenzügen, im 17. Jahrhundert als Folge des Mutterkorns erkannt; benannt nach dem heiligen Antonius, dessen Orden die Kranken pflegte; auch heiliges Feuer#Krankheit#St Anthony's fire, ergot poisoning from a fungus in rye (ergotism): in the gangrenous form fingers, toes and limbs died off, in the convulsive form (Kriebelkrankheit) came tingling, painful cramps and delusions; epidemic in the Middle Ages, recognized as caused by ergot in the 17th century; named after St Anthony, whose order nursed the sick; also holy fire
anus#alte Frau, Greisin#Latein#old woman
Anverwandte#Verwandte (Mehrzahl oder weiblich)#Verwandtschaft#relatives; female relative
Anverwandter#Verwandter#Verwandtschaft#relative
Anwesen#Grundstück mit Haus und Hof#Land und Abgaben#property, homestead
aphthae#Schwämmchen, Soor (Mundpilz der Säuglinge) (lat.)#Krankheit#thrush of infants (Latin)
apiarius#Bienenhalter, Imker, Zeidler (von apis: Biene) (lat.)#Beruf#beekeeper (from apis: bee) (Latin)
Apollinaris#Heiligentag Apollinaris, 23. Juli#Datierung#feast of St Apollinaris, 23 July
Apolloniae#Heiligentag Apollonia, 9. Februar#Datierung#feast of St Apollonia, 9 February
apoplexia#Schlagfluss, Schlaganfall (lat.)#Krankheit#apoplexy, stroke (Latin)
apothecarius#Apotheker (mittellateinisch, von apotheca: Vorratsraum) (lat.)#Beruf#apothecary (Medieval Latin, from apotheca: storeroom) (Latin)
Apotheker#bereitete Arzneien nach ärztlichem Rezept und verkaufte sie, dazu lange auch Gewürze und Wein; seit dem Edikt von Salerno (1241) vom Arzt getrennt; in den Städten seit dem 15. Jahrhundert oft als Stadt- oder Ratsapotheker besoldet oder mit einem Privileg des Landesherrn, unter Apothekenordnung, Taxe (Preisliste) und jährlicher Visitation; lat. pharmacopola#Beruf#apothecary, who prepared medicines on a doctor's prescription and sold them, and long also spices and wine; separated from the physician since the Edict of Salerno (1241); in towns from the 15th century often a salaried town apothecary or holding a privilege from the ruler, under an apothecaries' ordinance, a tariff of prices and yearly inspection
Apparitio Michaelis#Erscheinung des Erzengels Michael, 8. Mai#Datierung#feast of the Apparition of St Michael the Archangel, 8 May
apparitor#Amtsdiener, Gerichtsbote, Pedell (lat.)#Beruf#summoner, court messenger, beadle (Latin)
Aprilis#des April, im April (lat.)#Datierung#of April (Latin)
arator#Pflüger, Ackerknecht; auch Ackerbauer (von arare: pflügen) (lat.)#Beruf#ploughman; also tiller of the soil (from arare: to plough) (Latin)
Arbeitshaus#Anstalt, in die Bettler, Landstreicher und Arbeitsscheue zur Zwangsarbeit eingewiesen wurden#Recht#workhouse for beggars, vagrants and idlers under forced labour
Archidiakon#Stellvertreter des Bischofs für einen Teil der Diözese mit eigener Gerichtsbarkeit (Mittelalter und frühe Neuzeit)#Kirche#archdeacon, the bishop's deputy for part of the diocese with his own jurisdiction
arcularius#Kistler, Schreiner: machte Kisten, Truhen und Möbel (von arca: Kiste) (lat.)#Beruf#chest maker, joiner (from arca: chest) (Latin)
area#Hofstatt, Hausplatz (lat.)#Land und Abgaben#house plot, homestead site (Latin)
argentarius#Silberschmied; klassisch auch Geldwechsler, Bankier (von argentum: Silber) (lat.)#Beruf#silversmith; in classical Latin also money-changer, banker (from argentum: silver) (Latin)
Armenhaus#Haus der Gemeinde für Arme#Allgemein#poorhouse
Armenpfleger#verteilte in einer Gemeinde die Armenunterstützung und beaufsichtigte die Armen#Beruf#overseer of the poor who distributed relief in a community
armentarius#Rinderhirt, Hirt des Großviehs (von armentum: Großvieh) (lat.)#Beruf#cattle herd, herdsman of the larger livestock (from armentum: herd of cattle) (Latin)
armiger#Edelknecht, Knappe; Wappenträger aus niederem Adel (lat.)#Latein#squire, esquire; bearer of arms of the lesser nobility (Latin)
aromatarius#Gewürzkrämer, Materialist; in Italien und im Süden auch Apotheker (von aroma: Gewürz) (lat.)#Beruf#spicer, grocer of spices; in Italy and the south also apothecary (from aroma: spice) (Latin)
arrha#Angeld, Brautpfand bei der Verlobung (lat.)#Latein#earnest, pledge given at betrothal (Latin)
arthritis#Gicht, Gelenkleiden (lat.)#Krankheit#gout, arthritis (Latin)
arx#Burg#Latein#castle, citadel
ascendentes#Vorfahren in gerader Linie (lat.)#Latein#ancestors in the direct line (Latin)
Ascensio#Christi Himmelfahrt: 39 Tage nach dem Ostersonntag (lat.)#Datierung#Ascension Day: 39 days after Easter Sunday (Latin)
Ascensio Domini#Christi Himmelfahrt (lat.)#Datierung#Ascension of the Lord (Latin)
Aschenbrenner#brennt Holzasche für Pottasche#Beruf#ash burner (for potash)
Aschermittwoch#Beginn der Fastenzeit, Mittwoch 46 Tage vor Ostern#Datierung#Ash Wednesday, start of Lent, 46 days before Easter
ascites#Bauchwassersucht (lat.)#Krankheit#dropsy of the belly (Latin)
asiatische Cholera#die echte, aus Indien eingeschleppte Cholera, seit 1831 in Deutschland (Cholera asiatica)#Krankheit#Asiatic cholera, brought in from India, in Germany from 1831
asphyxia#Scheintod, Erstickung (lat.)#Krankheit#asphyxia, apparent death (Latin)
asseritur#wird angegeben, soll sein#Latein#is stated, is alleged to be
assistens#Beistand, Zeuge bei Taufe oder Trauung (lat.)#Latein#assistant, witness at a baptism or wedding (Latin)
Assumptio Mariae#Mariä Himmelfahrt, 15. August (lat.)#Datierung#Assumption of Mary, 15 August (Latin)
asthma#Atemnot, Engbrüstigkeit#Krankheit#asthma
Aszendenten#Vorfahren, Verwandte in aufsteigender Linie#Verwandtschaft#ascendants, ancestors
atavus#Vater des Ururgroßvaters; allgemein: Ahn, Vorfahr#Latein#father of a great-great-grandfather; generally: ancestor
Athanasii#Heiligentag Athanasius, 2. Mai#Datierung#feast of St Athanasius, 2 May
atque#und#Latein#and
atrophia#Abzehrung, besonders bei Kindern (lat.)#Krankheit#atrophy, wasting, especially in children (Latin)
atrophia infantum#Abzehrung der Kinder: Gedeihstörung, meist durch Durchfall und Fehlernährung (lat.)#Krankheit#wasting of infants: failure to thrive, mostly from diarrhoea and poor feeding (Latin)
attestatum#Bescheinigung (lat.)#Latein#certificate (Latin)
auceps#Vogelfänger, Vogler (lat.)#Beruf#fowler, bird-catcher (Latin)
Auffahrt#Christi Himmelfahrt (schweizerisch, süddeutsch): 39 Tage nach dem Ostersonntag#Datierung#Ascension Day (Swiss, South German): 39 days after Easter Sunday
Aufgebot#öffentliche Bekanntgabe einer beabsichtigten Ehe, meist an drei Sonntagen, damit Ehehindernisse gemeldet werden können#Kirche#banns, public notice of an intended marriage, mostly on three Sundays, so that impediments can be reported
Auflassung#Übertragung des Eigentums an einem Grundstück vor Gericht oder Grundbuchamt#Land und Abgaben#conveyance of land before a court or land registry
Augstmonat#August#Datierung#August
Augusti#des August, im August (lat.)#Datierung#of August (Latin)
Augustini#Heiligentag Augustinus, 28. August#Datierung#feast of St Augustinus, 28 August
aurifaber#Goldschmied: arbeitete Schmuck und Geräte aus Gold und Silber (lat.)#Beruf#goldsmith, who made jewellery and plate of gold and silver (Latin)
aurifex#Goldschmied (Nebenform von aurifaber) (lat.)#Beruf#goldsmith (variant of aurifaber) (Latin)
auriga#Fuhrmann, Kutscher: lenkte Pferdewagen für Fracht oder Personen (lat.)#Beruf#carter, coachman, who drove horse-drawn wagons for goods or passengers (Latin)
Ausbürger#Bürger einer Stadt, der auswärts wohnt#Stand#citizen of a town living elsewhere
Ausgedinge#Altenteil (österreichisch, böhmisch, schlesisch)#Recht#reserved portion of a retired farmer (Austrian, Bohemian, Silesian)
Ausgedinger#Altbauer im Ausgedinge#Stand#retired farmer living on his reserved portion
Ausnehmer#Altbauer im Ausgedinge (österreichisch)#Stand#retired farmer living on his reserved portion (Austrian)
Aussatz#Lepra#Krankheit#leprosy
aussätzig#an Lepra erkrankt#Krankheit#leprous
Aussegnung#Segnung der Wöchnerin beim ersten Kirchgang; auch Segnung eines Toten vor der Beerdigung#Kirche#churching of a woman after childbirth; also blessing of the dead before burial
Ausstattung#Gabe der Eltern an ein Kind bei Heirat oder Gründung eines eigenen Hausstandes#Recht#portion given by parents to a child on marriage or setting up house
Aussteuer#Ausstattung der Braut mit Hausrat, Wäsche und Kleidung#Recht#trousseau
Austrag#Altenteil (bayerisch)#Recht#reserved portion of a retired farmer (Bavarian)
Austrägler#Altbauer im Austrag, im Altenteil (bayerisch)#Stand#retired farmer living on his reserved portion (Bavarian)
Auswanderer#wer das Land verlässt, um anderswo zu leben#Allgemein#emigrant
Auswanderungskonsens#obrigkeitliche Erlaubnis zur Auswanderung, oft gegen Nachsteuer oder Abzugsgeld#Recht#official permission to emigrate, often against an exit tax
Auszehrung#Abmagerung und Kräfteverfall; meist Tuberkulose, auch Krebs oder Unterernährung#Krankheit#wasting, decline; mostly tuberculosis, also cancer or starvation
Auszug#Altenteil (sächsisch, schlesisch)<br>auch: Abschrift eines Teils einer Urkunde#Recht#reserved portion of a retired farmer (Saxon, Silesian); also: extract of a document
Auszügler#Altbauer im Auszug, im Altenteil (sächsisch, schlesisch)#Stand#retired farmer living on his reserved portion (Saxon, Silesian)
avia#Großmutter#Latein#grandmother
avunculus#Onkel mütterlicherseits, Bruder der Mutter#Latein#maternal uncle, mother's brother
avunculus magnus#Großonkel mütterlicherseits: Bruder der Großmutter (lat.)#Latein#great-uncle on the mother's side: grandmother's brother (Latin)
avus#Großvater#Latein#grandfather
b. m.#beatae memoriae: seligen Angedenkens, verstorben (lat.)#Abkürzung#of blessed memory, deceased (Latin)
Bäcker#buk Brot und Gebäck im eigenen Backofen zum Verkauf; in Städten zünftig und streng beaufsichtigt (Brotgewicht, Brotpreis, Brotschau), auf dem Land buken viele Familien selbst; heute Bäcker#Beruf#baked bread and pastry for sale in his own oven; in towns a guild trade under strict control (weight and price of bread, bread inspection), in the country many families baked their own; today baker
Bader#Betreiber einer Badestube; zugleich Wundarzt, Barbier und Schröpfer#Beruf#keeper of a bathhouse; also surgeon, barber and cupper
badischer Fuß#Längenmaß in Baden: 0,30 m (seit 1810 auf das Meter bezogen)#Maß und Münze#Baden foot: 0.30 m (tied to the metre from 1810)
badischer Morgen#Flächenmaß in Baden: 400 Quadratruten, 3600 m²#Maß und Münze#Baden Morgen: 400 square rods, 3600 m²
baiulus#Lastträger, Sackträger (lat.)#Beruf#porter, carrier of loads (Latin)
Balbierer#Barbier, Wundarzt#Beruf#barber-surgeon
balneator#Bader: betrieb eine Badestube, schröpfte und ließ zur Ader (lat.)#Beruf#bathhouse keeper, who also cupped and bled (Latin)
balneatrix#Baderin, Frau des Baders (lat.)#Beruf#bath-keeper's wife, woman bath-keeper (Latin)
Bankert#uneheliches Kind#Verwandtschaft#bastard, illegitimate child
banna#Aufgebote (Mehrzahl von bannum) (lat.)#Latein#banns (plural of bannum) (Latin)
Bannmühle#Mühle, in der die Untertanen mahlen lassen mussten#Land und Abgaben#mill where subjects were bound to grind
bannum#Aufgebot#Latein#banns
Bannwart#Feld- und Waldhüter (südwestdeutsch)#Beruf#field and forest warden (South-West German)
bapt.#baptizatus, baptizata: getauft (lat.)#Abkürzung#baptized (Latin)
baptisma#Taufe#Latein#baptism
baptismi#der Taufe (Genitiv), z. B. in „dies baptismi“: Tag der Taufe#Latein#of the baptism, e.g. in "dies baptismi": day of baptism
baptismus#Taufe#Latein#baptism
baptisterium#Taufstein, Taufbecken; auch Taufkapelle#Latein#baptismal font; also baptistery
baptizanda#das zu taufende Mädchen, der Täufling#Latein#the girl to be baptized
baptizandus#der zu taufende Knabe, der Täufling#Latein#the boy to be baptized
baptizans#der Taufende, der taufende Geistliche#Latein#the officiant who baptized
baptizata#getauft (von einem Mädchen oder einer Frau)#Latein#baptized (of a girl or woman)
baptizata est#ist getauft worden (von einem Mädchen)#Latein#was baptized (of a girl)
baptizati#getauft (Mehrzahl, z. B. von Zwillingen)<br>die Getauften#Latein#baptized (plural, e.g. of twins); the baptized
baptizatus#getauft (von einem Knaben oder Mann)#Latein#baptized (of a boy or man)
baptizatus est#ist getauft worden (von einem Knaben)#Latein#was baptized (of a boy)
baptizatus in utero#im Mutterleib getauft (bei gefährlicher Geburt) (lat.)#Latein#baptised in the womb (in a dangerous birth) (Latin)
baptizavi#ich habe getauft (der Pfarrer spricht von sich selbst)#Latein#I baptized (the priest of himself)
baptizavit#er hat getauft#Latein#he baptized
Barbarae#Barbaratag, 4. Dezember#Datierung#St Barbara, 4 December
Barbier#Bartscherer; oft zugleich Wundarzt#Beruf#barber; often also surgeon
barbitonsor#Barbier: schor Bart und Haar, oft zugleich Wundarzt (lat.)#Beruf#barber, who shaved beards and cut hair, often also a surgeon (Latin)
Barchentweber#webt Barchent (Mischgewebe aus Leinen und Baumwolle)#Beruf#fustian weaver
Barnabae#Barnabastag, 11. Juni#Datierung#St Barnabas, 11 June
baro#Freiherr, Baron (lat.)#Latein#baron (Latin)
baronissa#Freifrau, Freiin, Baronin (lat.)#Latein#baroness (Latin)
Bartholomaei#Bartholomäustag, 24. August#Datierung#St Bartholomew, 24 August
Base#Cousine<br>älter: Tante, besonders Schwester des Vaters; auch allgemein weibliche Verwandte#Verwandtschaft#female cousin; older: aunt, especially father's sister; also female relative in general
Basilii#Heiligentag Basilius, 14. Juni#Datierung#feast of St Basilius, 14 June
Bastard#uneheliches Kind#Verwandtschaft#bastard, illegitimate child
Batzen#Silbermünze zu 4 Kreuzern (süddeutsch, schweizerisch)#Maß und Münze#batzen, silver coin of 4 kreuzer (South German, Swiss)
Bauchfellentzündung#Peritonitis, oft nach Blinddarmdurchbruch oder im Kindbett#Krankheit#peritonitis, often after a burst appendix or in childbed
Bauchfluss#Durchfall#Krankheit#diarrhoea, flux
Bauchgrimmen#Leibschmerzen, Kolik#Krankheit#gripes, colic
Bauchtyphus#Typhus abdominalis, Unterleibstyphus: bakterielle Infektion (Salmonella Typhi) mit hohem Fieber und Darmgeschwüren, durch verunreinigtes Wasser und Essen; früher Nervenfieber#Krankheit#typhoid fever (typhus abdominalis): a bacterial infection (Salmonella Typhi) with high fever and intestinal ulcers, spread by contaminated water and food; formerly Nervenfieber
Bauchwassersucht#Wasseransammlung im Bauch#Krankheit#dropsy of the abdomen, ascites
Bäudner#Büdner (plattdeutsch, Mecklenburg)#Stand#smallholder (Low German form of Büdner, Mecklenburg)
Bauer#Landwirt mit eigenem oder erblich verliehenem Hof; im engeren Sinn der Vollbauer mit Gespann, im Unterschied zu Kätnern und Häuslern#Stand#farmer, peasant holding a farm; in the narrow sense a full farmer with a team
Bauermeister#Dorfvorsteher, Gemeindevorsteher#Beruf#village headman
Bauernbefreiung#Aufhebung der Leibeigenschaft und Erbuntertänigkeit und Ablösung der bäuerlichen Lasten (um 1780 bis 1850)#Recht#peasant emancipation (about 1780 to 1850)
Baumeister#leitete Bauten und ihre Handwerker, oft im Dienst einer Stadt oder Herrschaft; heute Architekt, Bauleiter#Beruf#master builder in charge of buildings and their craftsmen, often for a town or lord; today architect, site manager
Baumgarten#Obstgarten#Land und Abgaben#orchard
Bausölde#Sölde mit etwas Feld, meist ein Achtelhof nach dem Hoffuß#Land und Abgaben#smallholding with a little field, mostly an eighth-farm in the Hoffuß
Bausöldner#Söldner mit einer Bausölde, einem Kleingut mit etwas Feld (bayerisch, schwäbisch)#Stand#cottager with a Bausölde, a smallholding with a little land (Bavarian, Swabian)
bayerische Elle#Längenmaß in Bayern: 0,833 m#Maß und Münze#Bavarian ell: 0.833 m
bayerische Klafter#Längenmaß in Bayern: 6 Fuß, 1,751 m#Maß und Münze#Bavarian fathom: 6 feet, 1.751 m
bayerische Maß#Flüssigkeitsmaß in Bayern: 1,069 l (die Maß Bier)#Maß und Münze#Bavarian Maß: 1.069 litres (the litre of beer)
bayerische Meile#Wegmaß in Bayern: 7,420 km (vor 1811 rund 7,415 km)#Maß und Münze#Bavarian mile: 7.420 km (before 1811 about 7.415 km)
bayerischer Fuß#Längenmaß in Bayern: 0,2919 m (12 Zoll; seit 1809 landesweit, 1869 amtlich festgelegt)#Maß und Münze#Bavarian foot: 0.2919 m (12 inches; statewide from 1809, fixed by law in 1869)
bayerischer Metzen#Getreidemaß in Bayern: 37,06 l#Maß und Münze#Bavarian Metzen (grain measure): 37.06 litres
bayerisches Pfund#Gewicht in Bayern: 560 g (32 Lot); der Zentner zu 100 Pfund 56 kg#Maß und Münze#Bavarian pound: 560 g (32 Lot); the hundredweight of 100 pounds 56 kg
bayerisches Tagwerk#Flächenmaß in Bayern: 400 Quadratruten, 3407 m² (gut ein Drittel Hektar)#Maß und Münze#Bavarian Tagwerk (day's work): 400 square rods, 3407 m² (a good third of a hectare)
beatae memoriae#seligen Angedenkens; d. h. verstorben#Latein#of blessed memory, i.e. deceased
Beck#Bäcker (süddeutsch)#Beruf#baker (South German)
Bede#Steuer, ursprünglich erbetene Abgabe an den Landesherrn#Land und Abgaben#tax, originally a requested aid to the ruler
Bedemund#Heiratsabgabe einer Leibeigenen an den Leibherrn (Westfalen, Niedersachsen)#Land und Abgaben#marriage fine paid by a bondwoman to her lord (Westphalia, Lower Saxony)
Beerdigungsbuch#Kirchenbuch der Begräbnisse#Kirche#register of burials
Beginen#Frauen, die in Gemeinschaft (Beginenhof) ohne Ordensgelübde fromm lebten, arbeiteten und Kranke pflegten#Kirche#beguines, women living piously in community without vows, working and nursing the sick
begr.#begraben#Abkürzung#buried
Behausung#Wohnung, Haus#Allgemein#dwelling, house
Beichte#Bekenntnis der Sünden vor dem Priester#Kirche#confession
Beichtpfennig#Gabe an den Pfarrer bei der Beichte (Beichtgeld)#Kirche#offering to the priest at confession
Beilager#Vollzug der Ehe, besonders die feierliche Hochzeitsnacht bei Fürsten; oft für die Hochzeit selbst#Allgemein#consummation of marriage, especially the ceremonial wedding night of princes; often for the wedding itself
Beinfraß#Knochenfraß (Bein: Knochen): Knochenentzündung, oft tuberkulös#Krankheit#caries of bone (Bein: bone): osteomyelitis, often tuberculous
Beinhaus#Gebäude auf dem Friedhof zur Aufbewahrung ausgegrabener Gebeine#Kirche#charnel house
Beisass#Einwohner ohne volles Bürgerrecht#Stand#resident without full citizenship
Beisasse#Einwohner ohne volles Bürgerrecht, Schutzverwandter#Stand#resident without full citizenship
Belehnung#Verleihung eines Lehens durch den Lehnsherrn, beim Wechsel von Herr oder Lehnsmann zu erneuern#Land und Abgaben#investiture with a fief, to be renewed when lord or vassal changed
benebst#nebst, zusammen mit#Allgemein#together with
Benedicti#Benediktstag, 21. März#Datierung#St Benedict, 21 March
benedictio#Segen, Einsegnung#Latein#blessing
benedixi#ich habe gesegnet; bei Trauungen: ich habe (das Paar) eingesegnet#Latein#I blessed; at weddings: I gave the nuptial blessing
Benefiziat#Geistlicher, der ein Benefizium (gestiftete Pfründe mit Messverpflichtung) innehatte#Kirche#priest holding an endowed benefice with duties of saying Masses
Benefizium#Pfründe#Kirche#benefice
Bennonis#Heiligentag Benno, 16. Juni (Bistum Meißen, München)#Datierung#feast of St Benno, 16 June (diocese of Meißen, Munich)
Bergknappe#Bergmann#Beruf#miner
Bergmann#arbeitete im Bergwerk auf Erz, Silber, Kupfer, Salz oder Kohle, etwa im Harz, Erzgebirge, Siegerland oder Ruhrgebiet: als Häuer vor Ort, als Förder- oder Zimmerhäuer, Haspelknecht, Schlepper; alle Bergleute einer Grube bildeten die Knappschaft mit eigener Unterstützungskasse, waren vielerorts von Wehrdienst und persönlichen Steuern befreit; man unterschied den Bergmann „vom Leder“ (Arbeiter) vom Bergmann „von der Feder“ (Beamter)#Beruf#miner, who worked in a mine for ore, silver, copper, salt or coal, e.g. in the Harz, Ore Mountains, Siegerland or Ruhr: as a hewer at the face, a haulier, timberman or windlass man; all miners of a mine formed the Knappschaft with its own relief fund, and in many places were exempt from military service and personal taxes; the working miner "of the leather" was distinguished from the mining official "of the pen"
Bergmeister#landesherrlicher Beamter, der den Bergbau eines Reviers beaufsichtigte und Grubenfelder verlieh#Beruf#sovereign's mining officer who supervised a district's mines and granted claims
Bergsucht#Lungenkrankheit der Bergleute: chronische Bronchitis, Staublunge, Tuberkulose und Lungenkrebs#Krankheit#miners' lung disease: chronic bronchitis, pneumoconiosis, tuberculosis and lung cancer
Bernhardi#Heiligentag Bernhard, 20. August#Datierung#feast of St Bernhard, 20 August
besagt#genannt, erwähnt#Allgemein#said, mentioned
Beschließerin#Haushälterin, die Vorräte, Wäsche und Schlüssel eines großen Hauses verwahrte#Beruf#housekeeper in charge of stores, linen and keys of a large household
Besenbinder#band Besen aus Birkenreisig, Heidekraut oder Ginster an einen Stiel; oft Nebenerwerb armer Leute auf dem Land, meist ohne eigene Zunft, die Ware wurde vielfach hausierend verkauft; heute Bürsten- und Pinselmacher#Beruf#bound brooms of birch twigs, heather or broom to a handle; often a sideline of poor country people, mostly without a guild of its own, the wares often sold by pedlars; today brush and paintbrush maker
Besthaupt#das beste Stück Vieh als Abgabe an den Herrn beim Tod eines Hörigen#Land und Abgaben#best beast given to the lord on a bondsman's death
Betglocke#Gebetläuten am Morgen, Mittag und Abend; als Zeitangabe#Datierung#prayer bell at morning, noon and evening; used to tell the time
Bettelvogt#Aufseher, der fremde Bettler aus dem Ort wies und die Armen beaufsichtigte#Beruf#beadle who drove foreign beggars out and watched over the poor
Beulenpest#Pest mit Beulen (geschwollenen Lymphknoten)#Krankheit#bubonic plague
Beunde#eingezäuntes Sonderland nahe dem Hof, frei vom Flurzwang#Land und Abgaben#enclosed land near the farm, free from common cropping
Beutler#stellt Beutel, Taschen und Handschuhe aus Leder her#Beruf#pouch maker, leather worker
Bgm.#Bürgermeister#Abkürzung#burgomaster, mayor
Bgr.#Bürger#Abkürzung#burgher
bibliopegus#Buchbinder (aus dem Griechischen) (lat.)#Beruf#bookbinder (from Greek) (Latin)
bibliopola#Buchhändler: verkaufte Bücher, oft zugleich Verleger (lat.)#Beruf#bookseller, often also publisher (Latin)
Bierbrauer#braute Bier aus Malz (gekeimtem und gedarrtem Getreide, meist Gerste), Wasser und Hopfen; das Malz bereitete die Brauerei früher meist selbst; heute Brauer und Mälzer#Beruf#brewer, who made beer from malt (sprouted and kiln-dried grain, mostly barley), water and hops; breweries once usually made their own malt; today called Brauer und Mälzer
Bierschenk#Bierwirt#Beruf#ale keeper
bigamus#zweimal verheiratet; auch Bigamist (der zwei Frauen zugleich hat) (lat.)#Latein#twice married; also bigamist (with two wives at once) (Latin)
Bildschnitzer#schnitzte aus Lindenholz Figuren, Altäre, Kanzeln und Zierrat für Kirchen und Häuser, die oft ein Fassmaler bemalte; heute Holzbildhauer#Beruf#carved figures, altars, pulpits and ornaments for churches and houses from limewood, often painted by a gilder-painter; today wood sculptor
Binder#Böttcher (österreichisch)#Beruf#cooper (Austrian)
bis#zweimal#Latein#twice
bissextus#Schalttag der römischen Zählung: der sechste Tag vor den Kalenden des März wurde im Schaltjahr doppelt gezählt („bis sextus“), daher gilt je nach Zählung der 24. oder der 25. Tag des Februar als Schalttag (lat.)#Datierung#leap day of the Roman count: in a leap year the sixth day before the Kalends of March was counted twice ("bis sextus"), hence, depending on the count, the 24th or the 25th day of February is taken as the leap day (Latin)
Bittdienstag#zweiter Bitttag: 37 Tage nach dem Ostersonntag#Datierung#Rogation Tuesday: 37 days after Easter Sunday
Bittgang#Prozession zur Bitte um gute Ernte und Abwendung von Unheil, besonders an den Bitttagen#Kirche#rogation procession praying for a good harvest and against harm, especially on the Rogation Days
Bittmittwoch#dritter Bitttag, Tag vor Christi Himmelfahrt: 38 Tage nach dem Ostersonntag#Datierung#Rogation Wednesday, the eve of Ascension: 38 days after Easter Sunday
Bittmontag#erster Bitttag, Montag vor Christi Himmelfahrt: 36 Tage nach dem Ostersonntag#Datierung#Rogation Monday, before Ascension: 36 days after Easter Sunday
Bitttage#Montag bis Mittwoch vor Christi Himmelfahrt, Tage der Bittprozessionen#Datierung#Rogation days, Monday to Wednesday before Ascension
Blasenentzündung#Zystitis#Krankheit#cystitis
Blasenstein#Stein in der Harnblase#Krankheit#bladder stone
Blasii#Blasiustag, 3. Februar#Datierung#St Blaise, 3 February
Blattern#Pocken#Krankheit#smallpox
blauer Husten#Keuchhusten#Krankheit#whooping cough
Blaufärber#färbt mit Indigo oder Waid blau#Beruf#blue dyer
Blechschmied#Klempner#Beruf#tinsmith
Bleicher#machte Leinwand und Garn weiß: kochte sie in Lauge, legte sie auf der Bleichwiese aus und begoss sie wochenlang mit Wasser; betrieb oft eine Bleiche am Fluss; heute Textilveredler#Beruf#whitened linen and yarn: boiled them in lye, spread them on the bleaching green and watered them for weeks; often ran a bleachfield by a river; today textile finisher
Bleichsucht#Chlorose: Blutarmut mit blasser, ins Grünliche gehender Haut, Müdigkeit und Herzklopfen, vor allem bei jungen Frauen in der Pubertät; heute als Eisenmangelanämie erklärt (Eisenmangel durch Menstruation und eisenarme Kost)#Krankheit#green sickness, chlorosis: anaemia with pale, greenish skin, tiredness and palpitations, chiefly in young women at puberty; today explained as iron-deficiency anaemia (from menstruation and an iron-poor diet)
Bleikolik#Bleivergiftung mit Bauchkrämpfen, etwa bei Malern, Töpfern und Hüttenleuten#Krankheit#lead colic, lead poisoning with abdominal cramps, for instance in painters, potters and smelters
Blinddarmentzündung#Appendizitis; vor der Operation, die sich erst seit dem späten 19. Jahrhundert durchsetzte, oft tödlich#Krankheit#appendicitis; often fatal before surgery came into use in the late 19th century
Blödsinn#Schwachsinn, geistige Behinderung#Krankheit#idiocy, mental disability
Blutbann#Recht, über Leben und Tod zu richten (hohe Gerichtsbarkeit)#Recht#right to judge over life and death (high justice)
Blutbrechen#Erbrechen von Blut (Hämatemesis), etwa bei Magengeschwür oder Leberzirrhose#Krankheit#vomiting blood (haematemesis), for instance from gastric ulcer or cirrhosis
Blutfluss#starke Blutung, besonders bei Frauen#Krankheit#haemorrhage, especially in women
Blutgericht#Gericht über Verbrechen, auf die Todes- oder Leibesstrafe steht#Recht#court for capital crimes
Blutharnen#Blut im Harn (Hämaturie)#Krankheit#blood in the urine (haematuria)
Bluthusten#Aushusten von Blut (Hämoptyse), meist bei Lungentuberkulose#Krankheit#coughing up blood (haemoptysis), mostly in pulmonary tuberculosis
Blutschlag#Schlaganfall mit Blutung im Gehirn (Hirnblutung)#Krankheit#stroke with bleeding in the brain (cerebral haemorrhage)
Blutschwär#Furunkel#Krankheit#boil
Blutsfreund#Blutsverwandter#Verwandtschaft#blood relative
Blutspeien#Aushusten von Blut (Hämoptyse), meist bei Lungentuberkulose#Krankheit#coughing up blood (haemoptysis), mostly in pulmonary tuberculosis
Blutsturz#plötzliches starkes Bluthusten oder Bluterbrechen, oft bei Tuberkulose#Krankheit#haemorrhage, sudden coughing or vomiting of blood, often in tuberculosis
Blutvergiftung#Sepsis#Krankheit#blood poisoning: sepsis
Blutzehnt#Zehnt vom Jungvieh#Land und Abgaben#tithe of young livestock
Bodenzins#Grundzins#Land und Abgaben#ground rent
bombardarius#Büchsenmeister, Kanonier (von bombarda: Geschütz) (lat.)#Beruf#master gunner, artilleryman (from bombarda: cannon) (Latin)
bona#Güter, Vermögen (lat.)#Land und Abgaben#goods, property (Latin)
Bönhase#Handwerker ohne Zunftrecht (norddeutsch)#Stand#craftsman working without guild right (North German)
Bonifatii#Bonifatiustag: 5. Juni (Bonifatius, Apostel der Deutschen) oder 14. Mai (Bonifatius von Tarsus, einer der Eisheiligen); welcher gemeint ist, zeigt oft erst die Gegend oder der Zusammenhang#Datierung#St Boniface: 5 June (Boniface, apostle of the Germans) or 14 May (Boniface of Tarsus, one of the ice saints); often only the region or context tells which
Bortenwirker#Posamentierer: wob auf dem Posamentier- oder Bandstuhl Bänder, Borten und Tressen aus Seide, Wolle, Leinen oder Gold- und Silberfaden, besonders in der Barockzeit; in Augsburg um 1750 über 200 Meister; mit Bandmühle und Jacquardstuhl im 19. Jahrhundert zur Fabrikarbeit geworden#Beruf#braid weaver, passementerie maker, who wove ribbons, braids and galloons of silk, wool, linen or gold and silver thread on a ribbon loom, especially in the Baroque period; in Augsburg over 200 masters around 1750; with the ribbon mill and the Jacquard loom it became factory work in the 19th century
Bote#trug Briefe, Nachrichten und kleine Waren zu Fuß oder zu Pferd, oft als bestellter Bote einer Stadt, eines Amtes oder Klosters auf festen Wegen; vor dem Ausbau der Post die wichtigste Nachrichtenverbindung; heute Briefträger, Kurier#Beruf#carried letters, news and small goods on foot or on horseback, often as the appointed messenger of a town, office or monastery on fixed routes; before the post was built up the main link for news; today postman, courier
Böttcher#stellte aus gebogenen Holzdauben und Reifen Fässer, Tonnen, Bottiche, Zuber, Eimer und Butterfässer her; das Fass war bis ins 19. Jahrhundert das Transport- und Lagergefäß für Wein, Bier, Fisch, Salz, Butter und Getreide; man unterschied Groß- oder Schwarzbinder (Eiche) und Klein- oder Weißbinder (Nadelholz); regional Büttner, Küfer, Schäffler, Binder; heute Böttcher (Küfer)#Beruf#cooper, who made casks, barrels, vats, tubs, buckets and butter churns from bent wooden staves and hoops; until the 19th century the cask was the container for transporting and storing wine, beer, fish, salt, butter and grain; heavy coopers (oak) were distinguished from light or white coopers (softwood); regionally called Büttner, Küfer, Schäffler, Binder
Brache#unbestelltes Feld, das ein Jahr ruht#Land und Abgaben#fallow
Brachet#Juni#Datierung#June
Brachmonat#Juni (Monat, in dem die Brache umgepflügt wird)#Datierung#June (month of ploughing the fallow)
Brakteat#dünner, nur einseitig geprägter Silberpfennig (Hohlpfennig), vor allem im 12. bis 14. Jahrhundert#Maß und Münze#bracteate, thin silver penny struck on one side only, mainly 12th to 14th century
Brand#Wundbrand, Absterben von Gewebe (Gangrän)#Krankheit#gangrene, mortification
Branntweinbrenner#destillierte in der Brennblase Branntwein aus Korn, Obst oder (seit dem späten 18. Jahrhundert) Kartoffeln; oft Nebengewerbe von Bauern, Gütern und Wirten, in Städten auch eigenes Gewerbe; heute Destillateur, Brenner#Beruf#distilled spirits in a still from grain, fruit or (from the late 18th century) potatoes; often a sideline of farmers, estates and innkeepers, in towns also a trade of its own; today distiller
brasiator#Mälzer, Brauer (mittellateinisch, von brasium: Malz) (lat.)#Beruf#maltster, brewer (Medieval Latin, from brasium: malt) (Latin)
Brauer#Handwerker, der aus Malz, Hopfen und Wasser Bier braute (Maischen, Würze kochen, Gären lassen); in Städten meist zünftig und oft an das Braurecht eines Hauses gebunden, auf dem Land häufig zugleich Wirt; heute Brauer und Mälzer#Beruf#craftsman who brewed beer from malt, hops and water (mashing, boiling the wort, fermenting); in towns usually a guild member and often bound to a house's brewing right, in the country often also the innkeeper; today brewer and maltster
Bräuer#ältere, besonders oberdeutsche Form von Brauer: braute Bier aus Malz und Hopfen, in Bayern oft zugleich Wirt (Bräu); heute Brauer und Mälzer#Beruf#older, especially Upper German form of Brauer: brewed beer from malt and hops, in Bavaria often also the innkeeper (Bräu); today brewer and maltster
Braugerechtigkeit#Recht, Bier zu brauen#Land und Abgaben#right to brew
Brauknecht#Gehilfe in einer Brauerei#Beruf#brewery hand
Braumeister#Leiter einer Brauerei und der Brauknechte#Beruf#master brewer in charge of a brewery and its hands
Bräune#Halsentzündung mit Atemnot, besonders Diphtherie oder Krupp#Krankheit#quinsy, throat inflammation with choking, especially diphtheria or croup
braunschweigischer Feldmorgen#Flächenmaß in Braunschweig: 120 Quadratruten, 2502 m²#Maß und Münze#Brunswick field Morgen: 120 square rods, 2502 m²
Brautlauf#Hochzeit (alter Ausdruck)#Allgemein#wedding (old term)
Brautleute#Braut und Bräutigam#Verwandtschaft#bride and bridegroom
Brautschatz#Mitgift#Recht#dowry
braxator#Bierbrauer: braute Bier aus Malz und Hopfen (mittellateinisch, von braxare: brauen) (lat.)#Beruf#brewer, who brewed beer from malt and hops (Medieval Latin, from braxare: to brew) (Latin)
Brechdurchfall#Erbrechen und Durchfall zugleich: Magen-Darm-Entzündung (Gastroenteritis), bei Säuglingen oft tödlich#Krankheit#vomiting and diarrhoea: gastroenteritis, often fatal in infants
Brechruhr#Erbrechen und Durchfall; oft Cholera#Krankheit#vomiting and diarrhoea; often cholera
Bremer Morgen#Flächenmaß in Bremen: 120 Quadratruten, 2572 m²#Maß und Münze#Bremen Morgen: 120 square rods, 2572 m²
Brenner#Branntweinbrenner; auch Köhler oder Kalkbrenner#Beruf#distiller; also charcoal or lime burner
Briccii#Heiligentag Brictius, 13. November#Datierung#feast of St Brictius, 13 November
Briefprotokoll#amtliches Buch mit Abschriften von Verträgen und Urkunden#Recht#register of deeds and contracts
Brigidae#Heiligentag Brigida, 1. Februar#Datierung#feast of St Brigida, 1 February
Brink#Grasrand, Dorfrand, Anger (niederdeutsch)#Land und Abgaben#green edge, edge of the village (Low German)
Brinkkötter#Kleinstellenbesitzer am Dorfrand (westfälisch)#Stand#smallholder at the edge of the village (Westphalian)
Brinksitzer#Besitzer einer kleinen Stelle am Dorfrand (Brink), meist ohne Ackerland (niedersächsisch)#Stand#smallholder with a cottage at the edge of the village, mostly without fields (Lower Saxon)
bronchitis#Bronchitis, Brustkatarrh (lat.)#Krankheit#bronchitis (Latin)
Bruch#Eingeweidebruch (Hernie); auch Knochenbruch, der Zusammenhang zeigt es#Krankheit#hernia; also bone fracture, the context shows which
Bruchschneider#wandernder Wundarzt, der Eingeweidebrüche mit Messer, Brenneisen oder Ätzmitteln operierte, oft mit tödlichem Ausgang; heute Chirurg#Beruf#itinerant surgeon who operated on hernias with knife, cautery or caustics, often with fatal outcome; today surgeon
Brückengeld#Abgabe für die Benutzung einer Brücke#Land und Abgaben#bridge toll
Bruderschaft#religiöse Vereinigung von Laien#Kirche#confraternity
Brumaire#Monat des französischen Revolutionskalenders, etwa 22. Oktober bis 20. November#Datierung#month of the French Republican calendar, about 22 October to 20 November
Brunnenmacher#baut und reinigt Brunnen und Wasserleitungen#Beruf#well sinker, maker of water pipes
Brunnenmeister#Aufseher über Brunnen und Wasserleitungen einer Stadt#Beruf#keeper of a town's wells and water pipes
Brunonis#Heiligentag Bruno, 6. Oktober#Datierung#feast of St Bruno, 6 October
Brustbräune#Engegefühl und Schmerz in der Brust: Angina pectoris#Krankheit#tightness and pain in the chest: angina pectoris
Brustentzündung#Lungen- oder Rippenfellentzündung#Krankheit#inflammation of the chest, pneumonia or pleurisy
Brustfellentzündung#Rippenfellentzündung (Pleuritis)#Krankheit#pleurisy
Brustfieber#Fieber mit Brustschmerz: meist Lungen- oder Rippenfellentzündung#Krankheit#fever with chest pain: mostly pneumonia or pleurisy
Brustkatarrh#Bronchitis#Krankheit#bronchitis
Brustkrankheit#Lungenleiden, oft Tuberkulose#Krankheit#chest disease, often tuberculosis
Brustkrebs#Mammakarzinom#Krankheit#breast cancer
Brustwassersucht#Wasseransammlung in der Brusthöhle#Krankheit#dropsy of the chest
Bube#Junge; älter auch: Knecht#Allgemein#boy; older also: servant lad
bubulcus#Rinderhirt, Ochsenknecht (lat.)#Beruf#cowherd, ox driver (Latin)
Buch#Buch<br>als Papiermaß 24 oder 25 Bogen#Maß und Münze#book; as a measure of paper a quire of 24 or 25 sheets
Buchbinder#falzte und heftete die gedruckten oder beschriebenen Bogen und band sie in Pappe, Leder oder Pergament ein; Stadthandwerk seit dem 15. Jahrhundert, in kleinen Orten oft zugleich Händler mit Papier, Kalendern und Gebetbüchern; heute Buchbinder#Beruf#folded and sewed the printed or written sheets and bound them in board, leather or parchment; a town craft since the 15th century, in small towns often also selling paper, almanacs and prayer books; today bookbinder
Büchsenmacher#fertigte und reparierte Handfeuerwaffen (Büchsen, Flinten, Pistolen) mit Lauf, Schloss und Schaft; Stadthandwerk, oft im Dienst eines Landesherrn oder Zeughauses; heute ebenso Büchsenmacher#Beruf#made and repaired small arms (rifles, muskets, pistols) with barrel, lock and stock; a town craft, often in the service of a sovereign or an arsenal; today still gunsmith
Büdner#Kleinbauer mit eigenem Haus, Garten und wenig Land, besonders in Mecklenburg, Pommern und Brandenburg (von „Bude“); in Mecklenburg 1753 auf herzoglichem Land eingeführt, um die Abwanderung zu bremsen: anfangs mit etwa 100 Quadratruten Gartenland und Weiderecht für eine Kuh und Kleinvieh, später oft bis etwa 5 Hektar; lebte meist zusätzlich von Tagelohn oder einem kleinen Handwerk; in Mecklenburg vom (1846 wieder eingeführten) Häusler unterschieden#Stand#smallholder with a house of his own, a garden and little land, especially in Mecklenburg, Pomerania and Brandenburg (from "Bude", hut); introduced in Mecklenburg in 1753 on ducal land to stem emigration: at first with about 100 square rods of garden and grazing for one cow and small stock, later often up to about 5 hectares; usually also lived by day labour or a small craft; in Mecklenburg distinguished from the Häusler (reintroduced in 1846)
Büdnerei#Anwesen eines Büdners: kleines Haus mit Garten und wenig Land, in Mecklenburg meist am Dorfrand angelegt und mit B und einer Nummer gezählt#Stand#a Büdner's holding: small house with garden and little land, in Mecklenburg usually laid out at the edge of the village and numbered with B and a number
Burchardi#Heiligentag Burkard, 14. Oktober (Bistum Würzburg)#Datierung#feast of St Burkard, 14 October (diocese of Würzburg)
burgensis#Bürger (mittellateinisch, von burgus: befestigter Ort) (lat.)#Latein#burgess, citizen (Medieval Latin, from burgus: fortified town) (Latin)
Bürger#Einwohner einer Stadt mit vollem Bürgerrecht#Stand#burgher, citizen with full civic rights
Bürgerbuch#Verzeichnis der neu aufgenommenen Bürger einer Stadt#Recht#register of admissions to citizenship
Bürgereid#Eid bei der Aufnahme als Bürger#Recht#oath taken on admission as a burgher
Bürgergeld#Gebühr für die Aufnahme ins Bürgerrecht#Land und Abgaben#fee for admission to citizenship
Bürgermeister#Vorsteher einer Stadt oder Gemeinde#Beruf#burgomaster, mayor
Bürgerrecht#volles Recht eines Bürgers in einer Stadt#Recht#citizenship, burgher right
Bürgschaft#Einstehen eines Dritten (Bürgen) für die Schuld eines anderen#Recht#surety, a third person standing for another's debt
Bürstenbinder#setzte Bündel aus Schweineborsten oder Tierhaar in gebohrte Bürstenhölzer und befestigte sie mit Pech, Draht oder Zwirn; machte Bürsten und Pinsel aller Art, seit dem späten 19. Jahrhundert von Maschinen verdrängt; heute Bürsten- und Pinselmacher#Beruf#set tufts of hog bristle or animal hair into drilled brush backs and fixed them with pitch, wire or thread; made brushes and paintbrushes of all kinds, displaced by machines from the late 19th century; today brush and paintbrush maker
Bußtag#Buß- und Bettag#Datierung#day of repentance and prayer
Buteil#Todfallabgabe: ein Teil (oft ein Drittel oder die Hälfte) der fahrenden Habe an den Leibherrn#Land und Abgaben#death due: a share (often a third or half) of the movables to the lord
Büttel#Gerichtsdiener, Ordnungshüter#Beruf#beadle, constable
Büttner#Böttcher, Fassmacher (fränkisch, mitteldeutsch)#Beruf#cooper (Franconian, Central German)
C#100 (römisches Zahlzeichen); hochgestellt nach einer Zahl: Hunderte (iijc = 300)#Latein#100 (Roman numeral); raised after a number: hundreds (iijc = 300)
c.#circiter: ungefähr<br>currentis: des laufenden (Monats, Jahres) (lat.)#Abkürzung#about; of the current (month, year) (Latin)
ca.#circa: ungefähr (lat.)#Abkürzung#about (Latin)
cadaver#Leichnam#Latein#corpse
Caeciliae#Cäcilientag, 22. November#Datierung#St Cecilia, 22 November
caelebs#ledig, unverheiratet#Latein#single, unmarried
caementarius#Maurer (von caementum: Bruchstein) (lat.)#Beruf#mason (from caementum: rubble stone) (Latin)
caeremoniae#Zeremonien, feierliche Gebräuche#Latein#ceremonies
calcarius#Kalkbrenner: brannte Kalkstein im Ofen zu Kalk (von calx: Kalk) (lat.)#Beruf#lime burner, who burned limestone into lime in a kiln (from calx: lime) (Latin)
calcearius#Schuhmacher, Schuster (von calceus: Schuh): fertigte und flickte Schuhe (lat.)#Beruf#shoemaker (from calceus: shoe), who made and mended shoes (Latin)
calciarius#Schuhmacher (Nebenform von calcearius) (lat.)#Beruf#shoemaker (variant of calcearius) (Latin)
calculus#Stein, Steinleiden (lat.)#Krankheit#stone, calculus (Latin)
Calendae#Kalendae, der erste Tag des Monats (lat.)#Datierung#Kalends, the first day of the month (Latin)
Callisti#Heiligentag Kallistus, 14. Oktober#Datierung#feast of St Kallistus, 14 October
camerarius#Kämmerer: Verwalter der Kasse einer Stadt, eines Hofes oder Klosters (lat.)#Beruf#chamberlain, treasurer of a town, court or monastery (Latin)
campanarius#Glöckner, der die Glocken läutete; auch Glockengießer, der Zusammenhang zeigt es (von campana: Glocke) (lat.)#Beruf#bell-ringer; also bell-founder, the context shows which (from campana: bell) (Latin)
cancellarius#Kanzler; auch Kanzleischreiber (von cancelli: Schranken) (lat.)#Beruf#chancellor; also clerk of a chancery (from cancelli: barriers) (Latin)
cancer#Krebs (lat.)#Krankheit#cancer (Latin)
candelarius#Kerzenzieher, Lichtzieher: zog Kerzen aus Talg oder Wachs (von candela: Kerze) (lat.)#Beruf#chandler, who drew candles of tallow or wax (from candela: candle) (Latin)
canonicus#Kanoniker, Stiftsherr, Domherr (lat.)#Kirche#canon (Latin)
Cantate#vierter Sonntag nach Ostern#Datierung#fourth Sunday after Easter
cantor#Kantor: Leiter des Kirchengesangs und oft zugleich Lehrer; auch Vorsänger (lat.)#Beruf#cantor: leader of church singing and often also schoolmaster; also precentor (Latin)
capella#Kapelle#Latein#chapel
capellanus#Kaplan (lat.)#Kirche#chaplain, curate (Latin)
capitaneus#Hauptmann: Führer einer Kompanie (lat.)#Beruf#captain, commander of a company (Latin)
caprarius#Ziegenhirt (von capra: Ziege) (lat.)#Beruf#goatherd (from capra: goat) (Latin)
Caput Jejunii#Aschermittwoch, Beginn der Fastenzeit: 46 Tage vor dem Ostersonntag (lat.)#Datierung#Ash Wednesday, beginning of Lent: 46 days before Easter Sunday (Latin)
carbonarius#Köhler: brannte im Meiler Holzkohle (lat.)#Beruf#charcoal burner, who made charcoal in a clamp (Latin)
carbunculus#Karbunkel (lat.)#Krankheit#carbuncle (Latin)
carcerarius#Gefängniswärter, Kerkermeister (von carcer: Kerker) (lat.)#Beruf#gaoler (from carcer: prison) (Latin)
carcinoma#Krebs, bösartige Geschwulst (lat.)#Krankheit#cancer, malignant tumour (Latin)
carnifex#in Kirchenbüchern meist Metzger, Fleischer (wörtlich „Fleischmacher“)<br>im klassischen Latein und in Gerichtsakten: Henker, Scharfrichter; welcher gemeint ist, zeigt oft erst der Zusammenhang (lat.)#Beruf#in church books mostly butcher (literally "flesh-maker"); in classical Latin and court records: executioner; often only the context tells which (Latin)
Caroli Borromaei#Heiligentag Karl Borromäus, 4. November (katholisch, seit 1610)#Datierung#feast of St Charles Borromeo, 4 November (Catholic, from 1610)
Caroli Magni#Heiligentag Karl der Große, 28. Januar (Aachen)#Datierung#feast of Charlemagne, 28 January (Aachen)
Carolina#Constitutio Criminalis Carolina: Peinliche Halsgerichtsordnung Karls V. von 1532, Strafgesetz des Reichs#Recht#criminal code of Emperor Charles V of 1532 for the Empire
carpentarius#Zimmermann; auch Wagner (lat.)#Beruf#carpenter; also cartwright (Latin)
carrucarius#Fuhrmann, Kärrner (mittellateinisch, von carruca: Wagen) (lat.)#Beruf#carter, carrier (Medieval Latin, from carruca: cart) (Latin)
Casimiri#Heiligentag Kasimir, 4. März#Datierung#feast of St Kasimir, 4 March
castellanus#Burgvogt, Kastellan: Verwalter einer Burg oder eines Schlosses (lat.)#Beruf#castellan, keeper of a castle (Latin)
castissima#sehr keusch; ehrendes Beiwort für Bräute und ledige Frauen (lat.)#Latein#most chaste; honorific for brides and unmarried women (Latin)
castrum#Burg, Schloss#Latein#castle
casu#durch Zufall; durch einen Unfall#Latein#by chance; by accident
catarrhus#Katarrh (lat.)#Krankheit#catarrh (Latin)
catarrhus suffocativus#Stickfluss: Lungenödem, Erstickungskatarrh (lat.)#Krankheit#suffocative catarrh: pulmonary oedema (Latin)
catechumenus#Taufbewerber, der im Glauben unterwiesen wird (lat.)#Latein#catechumen, one being instructed for baptism (Latin)
Catharinae#Katharinentag, 25. November#Datierung#St Catherine, 25 November
Cathedra Petri#Petri Stuhlfeier, 22. Februar (lat.)#Datierung#Chair of St Peter, 22 February (Latin)
Cathedra Petri Romana#Petri Stuhlfeier zu Rom, 18. Januar (römischer Kalender seit 1558)#Datierung#feast of the Chair of St Peter at Rome, 18 January (Roman calendar from 1558)
Catholicus#katholisch; Katholik#Latein#Catholic
caupo#Gastwirt, Schankwirt: führte ein Wirtshaus mit Ausschank und oft Herberge (lat.)#Beruf#innkeeper, who kept a tavern, often with lodging (Latin)
CD#römische Zahl 400#Latein#Roman numeral 400
cellarius#Kellermeister; Verwalter der Vorräte (lat.)#Beruf#cellarer; keeper of stores (Latin)
celsissimus#hochfürstlich, Hoheit: Anrede für Fürsten und Fürstbischöfe (lat.)#Latein#highness: address for princes and prince-bishops (Latin)
cemeterium#Friedhof, Kirchhof#Latein#cemetery, churchyard
censitus#Zinspflichtiger, der der Herrschaft einen Grundzins schuldete (lat.)#Latein#tributary, one owing ground rent to the lord (Latin)
censualis#Zinspflichtiger; auch Wachszinsiger einer Kirche (lat.)#Latein#one owing rent; also a church's wax-rent payer (Latin)
census#Zins, jährliche Abgabe an den Grundherrn; auch Schätzung (lat.)#Land und Abgaben#rent, yearly due to the lord; also assessment (Latin)
centenarius#hundertjährig#Latein#a hundred years old
centesimo#hundertsten#Latein#hundredth
centum#hundert#Latein#hundred
centurio#Hauptmann (einer Kompanie) (lat.)#Beruf#captain (of a company) (Latin)
cerarius#Wachszieher: zog Kerzen aus Wachs, in Süddeutschland oft zugleich Lebzelter (lat.)#Beruf#wax chandler, who drew wax candles, in southern Germany often also a gingerbread baker (Latin)
cerevisiarius#Bierbrauer (von cerevisia: Bier) (lat.)#Beruf#brewer (from cerevisia: beer) (Latin)
cf.#confer: vergleiche (lat.)#Abkürzung#compare (Latin)
Chalupner#Häusler mit kleinem Besitz in Böhmen und Mähren (tschechisch chalupa: Hütte), zwischen Bauer und Häusler#Stand#cottager with a small holding in Bohemia and Moravia (Czech chalupa: hut), between peasant and cottager
Charfreitag#Karfreitag (ältere Schreibung)#Datierung#Good Friday (old spelling)
chartarius#Papiermacher, Papiermüller; auch Papierhändler (von charta: Papier) (lat.)#Beruf#papermaker; also stationer (from charta: paper) (Latin)
Chiragra#Gicht an den Händen#Krankheit#chiragra, gout in the hands
chirothecarius#Handschuhmacher (von chirotheca: Handschuh) (lat.)#Beruf#glover (from chirotheca: glove) (Latin)
chirurgus#Wundarzt: behandelte Wunden, Brüche und Geschwüre, handwerklich ausgebildet (lat.)#Beruf#surgeon, who treated wounds, fractures and sores, trained as a craftsman (Latin)
Chlorose#Bleichsucht, heute Eisenmangelanämie (griechisch chloros: blassgrün)#Krankheit#chlorosis, green sickness, today iron-deficiency anaemia (Greek chloros, pale green)
chlorosis#Bleichsucht, heute Eisenmangelanämie (lat.)#Krankheit#chlorosis, green sickness, today iron-deficiency anaemia (Latin)
Cholera#Cholera (seit 1831 in Deutschland)#Krankheit#cholera (in Germany from 1831)
cholera asiatica#asiatische Cholera (lat.)#Krankheit#Asiatic cholera (Latin)
cholera infantum#Brechdurchfall der Säuglinge (Gastroenteritis), besonders im Sommer (lat.)#Krankheit#infant cholera: gastroenteritis of infants, especially in summer (Latin)
cholera morbus#Brechruhr: heftiger Brechdurchfall; seit 1831 auch die asiatische Cholera (lat.)#Krankheit#cholera morbus: violent vomiting and diarrhoea; from 1831 also Asiatic cholera (Latin)
Chorea#Veitstanz (griechisch „Tanz“): unwillkürliche, ungeordnete Bewegungen; Chorea minor (Sydenham) bei Kindern, Chorea major oder Huntington als Erbkrankheit#Krankheit#chorea (Greek "dance"): involuntary, disordered movements; Sydenham's chorea in children, Huntington's disease as a hereditary illness
Chorea Sancti Viti#Veitstanz, heute Chorea (lat.)#Krankheit#St Vitus' dance, today chorea (Latin)
Chorherr#Kanoniker: Mitglied eines Stifts, das gemeinsam das Chorgebet hielt#Kirche#canon, member of a chapter keeping the choir office together
chrisma#Chrisam: geweihtes Salböl bei Taufe und Firmung (lat.)#Latein#chrism, consecrated oil of baptism and confirmation (Latin)
chrismale#Taufkleid, Westerhemd: weißes Kleid des Täuflings (lat.)#Latein#christening robe, the white garment of the baptised (Latin)
Christenlehre#Unterricht der Jugend im Glauben, meist sonntags#Kirche#catechism class for the young, mostly on Sundays
Christinae#Heiligentag Christina, 24. Juli#Datierung#feast of St Christina, 24 July
Christmonat#Dezember#Datierung#December
Christophori#Heiligentag Christophorus, 25. Juli#Datierung#feast of St Christophorus, 25 July
Christtag#Weihnachtstag, 25. Dezember#Datierung#Christmas Day, 25 December
churf.#churfürstlich, kurfürstlich#Abkürzung#electoral
circa#ungefähr, etwa#Latein#about, approximately
circiter#ungefähr, etwa#Latein#about, approximately
Circumcisio Domini#Beschneidung des Herrn, Neujahr, 1. Januar (lat.)#Datierung#Circumcision of the Lord, New Year's Day, 1 January (Latin)
Circumdederunt#Sonntag Septuagesimae (nach dem Introitus): 63 Tage vor dem Ostersonntag#Datierung#Septuagesima Sunday (after the introit): 63 days before Easter Sunday
circumspectus#umsichtig; ehrendes Beiwort vor dem Namen (lat.)#Latein#circumspect, prudent; honorific before the name (Latin)
civis#Bürger#Latein#citizen, burgher
civitas#Stadt; Bürgerschaft#Latein#city; citizenry
clandestinus#heimlich: ohne Pfarrer und Zeugen geschlossen (Ehe) (lat.)#Latein#clandestine: contracted without priest and witnesses (of a marriage) (Latin)
Clarae#Heiligentag Klara, 12. August#Datierung#feast of St Klara, 12 August
clarissimus#hochberühmt, hochangesehen (Titel für Gelehrte)#Latein#most renowned (title of scholars)
claustrarius#Schlosser (von claustrum: Verschluss, Riegel) (lat.)#Beruf#locksmith (from claustrum: fastening, bolt) (Latin)
clavorum faber#Nagelschmied (wörtlich „Schmied der Nägel“) (lat.)#Beruf#nail smith (literally "smith of nails") (Latin)
Clementis#Clemenstag, 23. November#Datierung#St Clement, 23 November
Cleti et Marcellini#Heiligentag Kletus und Marcellinus, 26. April#Datierung#feast of St Kletus and Marcellinus, 26 April
CM#römische Zahl 900#Latein#Roman numeral 900
cmetho#Bauer, Vollbauer mit eigener Hofstelle (in böhmischen, polnischen und ungarischen Quellen, vom slawischen kmet) (lat.)#Latein#peasant holding a full farm (in Bohemian, Polish and Hungarian sources, from Slavonic kmet) (Latin)
Code civil#französisches Zivilgesetzbuch von 1804, links des Rheins eingeführt und Vorbild für Baden und andere Rheinbundstaaten; links des Rheins brachte er Standesamt und Zivilehe#Recht#French civil code of 1804, introduced west of the Rhine and a model for Baden and other Confederation states; west of the Rhine it brought civil registry and civil marriage
Codicill#Nachtrag zu einem Testament#Recht#codicil
codicillus#Kodizill: Nachtrag oder Zusatz zu einem Testament (lat.)#Recht#codicil, addition to a will (Latin)
coelebs#ledig, unverheiratet#Latein#single, unmarried
coemeterium#Friedhof, Kirchhof#Latein#cemetery, churchyard
Coena Domini#Abendmahl des Herrn: Gründonnerstag (lat.)#Datierung#Lord's Supper: Maundy Thursday (Latin)
coenobium#Kloster#Latein#monastery
cognata#Verwandte; in Kirchenbüchern oft: Schwägerin#Latein#female relative; in parish registers often: sister-in-law
cognatio spiritualis#geistliche Verwandtschaft (durch Patenschaft entstanden, Ehehindernis)#Latein#spiritual kinship (through godparenthood, an impediment)
cognatus#Verwandter; in Kirchenbüchern oft: Schwager#Latein#relative; in parish registers often: brother-in-law
cognomen#Beiname; Familienname, Nachname#Latein#byname; surname
cognomine#mit Beinamen, mit Familiennamen#Latein#by surname
colica#Kolik (lat.)#Krankheit#colic (Latin)
collaborator#Hilfslehrer an einer Latein- oder Stadtschule; auch Gehilfe (lat.)#Beruf#assistant master at a grammar or town school; also assistant (Latin)
collaterales#Seitenverwandte (Geschwister, Onkel, Vettern) (lat.)#Latein#collateral relatives (siblings, uncles, cousins) (Latin)
Colomanni#Heiligentag Koloman, 13. Oktober (Österreich)#Datierung#feast of St Koloman, 13 October (Austria)
Colon#Hofinhaber, Bauer (westfälisch, besonders eines eigenbehörigen Hofes)#Stand#farmer, holder of a farm (Westphalian, especially a bonded farm)
colona#Bäuerin, Frau eines Kolonen (lat.)#Latein#peasant woman, wife of a colonus (Latin)
colonellus#Oberst: Führer eines Regiments (lat.)#Beruf#colonel, commander of a regiment (Latin)
colonus#Bauer, Pächter, Hofbesitzer#Latein#farmer, tenant, holder of a farm
combustus#verbrannt#Latein#burned
comes#Graf; klassisch auch Begleiter (lat.)#Latein#count, earl; in classical Latin also companion (Latin)
comitatus#Grafschaft#Latein#county
comitissa#Gräfin (lat.)#Latein#countess (Latin)
commater#Gevatterin: die Patin im Verhältnis zu den Eltern des Kindes#Latein#co-mother: the godmother in relation to the child's parents
Commemoratio Pauli#Pauli Gedächtnis, 30. Juni#Datierung#feast of the Commemoration of St Paul, 30 June
Communicant#Kommunikant#Kirche#communicant
communicatus#hat die Kommunion (das Abendmahl) empfangen#Latein#having received communion
communitas#Gemeinde, Gemeinschaft der Bürger oder Dorfbewohner (lat.)#Latein#community, commune (Latin)
compactor librorum#Buchbinder (wörtlich Zusammenfüger der Bücher) (lat.)#Beruf#bookbinder (literally joiner of books) (Latin)
compater#Gevatter: der Pate im Verhältnis zu den Eltern des Kindes; auch Mitpate#Latein#gossip in the old sense: the godfather as related to the child's parents; also a fellow godparent
Conceptio Mariae#Mariä Empfängnis, 8. Dezember (lat.)#Datierung#Conception of Mary, 8 December (Latin)
concio funebris#Leichenpredigt#Latein#funeral sermon
concivis#Mitbürger#Latein#fellow citizen
concubina#Beischläferin, Konkubine#Latein#concubine
concubinatus#Konkubinat, Zusammenleben ohne Ehe#Latein#concubinage, living together unmarried
conductor#Pächter, Mieter (von conducere: pachten, mieten) (lat.)#Latein#tenant, lessee (from conducere: to hire, rent) (Latin)
confessus#nachdem er gebeichtet hatte#Latein#having confessed
confirmata#gefirmt; evangelisch: konfirmiert (weiblich)#Latein#confirmed (feminine)
confirmatio#Firmung; evangelisch: Konfirmation#Latein#confirmation
Confirmation#Konfirmation; katholisch: Firmung#Kirche#confirmation
confirmatus#gefirmt; evangelisch: konfirmiert (männlich)#Latein#confirmed (masculine)
congelatus#erfroren#Latein#frozen to death
conjugata#verheiratet (von der Frau)#Latein#married (of a woman)
conjugatus#verheiratet (vom Mann)#Latein#married (of a man)
conjuges#Eheleute#Latein#married couple, spouses
conjugium#Ehe (lat.)#Latein#marriage, wedlock (Latin)
conjugum#der Eheleute (Genitiv)#Latein#of the married couple
conjunxi#ich habe (ehelich) verbunden: ich habe getraut (lat.)#Latein#I joined (in marriage): I married them (Latin)
conjux#Ehegatte, Ehegattin#Latein#spouse
Conradi#Heiligentag Konrad, 26. November (Bistum Konstanz)#Datierung#feast of St Konrad, 26 November (diocese of Konstanz)
consanguineus#Blutsverwandter#Latein#blood relative
consanguinitas#Blutsverwandtschaft#Latein#consanguinity, blood relationship
consensu parentum#mit Zustimmung der Eltern#Latein#with the parents' consent
consensus#Zustimmung, Einwilligung (der Eltern, des Vormunds oder der Obrigkeit)#Latein#consent (of parents, guardian or authorities)
consobrina#Base, Cousine (eigentlich Tochter der Mutterschwester)#Latein#female cousin (strictly daughter of the mother's sister)
consobrinus#Vetter, Cousin (eigentlich Sohn der Mutterschwester)#Latein#cousin (strictly son of the mother's sister)
consors#Ehegattin, Gefährtin (lat.)#Latein#consort, wife (Latin)
consul#Ratsherr; in vielen Städten auch: Bürgermeister (lat.)#Beruf#councillor; in many towns also: burgomaster (Latin)
consultissimus#hochgelehrt, rechtskundig (Titel für Juristen)#Latein#most learned in law (title of lawyers)
contagium#Ansteckung, ansteckende Seuche (lat.)#Krankheit#contagion (Latin)
contractus#Vertrag, Kontrakt (lat.)#Recht#contract (Latin)
contraxerunt#haben (die Ehe) geschlossen#Latein#contracted (marriage)
Conversio Pauli#Pauli Bekehrung, 25. Januar (lat.)#Datierung#Conversion of St Paul, 25 January (Latin)
conversus#Konverse, Laienbruder: Ordensmitglied mit Gelübde, aber ohne Weihen, das im Kloster Handwerk, Feld- und Verwaltungsarbeit verrichtete (besonders bei Zisterziensern, seit dem 11. Jahrhundert)<br>auch: bekehrt; Konvertit, der zu einem anderen Bekenntnis übergetreten ist (lat.)#Kirche#lay brother: a member of an order with vows but without holy orders, doing craft, field and administrative work for a monastery (especially Cistercian, from the 11th century); also: converted; convert to another faith (Latin)
convulsiones#Krämpfe, Fraisen (lat.)#Krankheit#convulsions (Latin)
cooperator#Hilfspriester, Kooperator (lat.)#Kirche#assistant priest (Latin)
cop.#copulati: getraut (lat.)#Abkürzung#married (Latin)
copula#Band, Verbindung; in Kirchenbüchern: die Trauung#Latein#bond, union; in parish registers: the wedding
copula carnalis#Beischlaf, geschlechtliche Verbindung#Latein#carnal intercourse
copulata#getraut (von der Frau)#Latein#married (of the woman)
copulati#getraut (das Paar)<br>die Getrauten#Latein#married (the couple); the married couple
copulati sunt#sind getraut worden#Latein#were married
copulatio#Trauung, Eheschließung#Latein#marriage ceremony, wedding
Copulation#Trauung, kirchliche Eheschließung#Kirche#wedding, church marriage
copulatus#getraut (vom Mann)#Latein#married (of the man)
copulavi#ich habe getraut (der Pfarrer spricht von sich selbst)#Latein#I married (them) (the priest of himself)
copulavit#er hat getraut#Latein#he married (them)
copuliert#getraut#Kirche#married (in church)
coquus#Koch, meist an einem Hof, Kloster oder Gut (lat.)#Beruf#cook, mostly at a court, monastery or estate (Latin)
coram#in Gegenwart von, vor (Zeugen, dem Pfarrer)#Latein#in the presence of, before (witnesses, the priest)
coriarius#Gerber, Lederer: machte aus Tierhäuten Leder (von corium: Haut, Leder) (lat.)#Beruf#tanner, who made leather from hides (from corium: hide, leather) (Latin)
Cornelii et Cypriani#Heiligentag Cornelius und Cyprian, 16. September#Datierung#feast of St Cornelius and Cyprian, 16 September
corporalis#Korporal: Unteroffizier, der eine Korporalschaft führte (lat.)#Beruf#corporal, non-commissioned officer leading a squad (Latin)
Corporis Christi#Fronleichnam: 60 Tage nach dem Ostersonntag (lat.)#Datierung#Corpus Christi: 60 days after Easter Sunday (Latin)
Corpus Christi#Fronleichnam (lat.)#Datierung#Corpus Christi (Latin)
corrigiarius#Riemer, Gürtler (von corrigia: Riemen) (lat.)#Beruf#strap maker, girdler (from corrigia: strap) (Latin)
Cosmae et Damiani#Heiligentag Kosmas und Damian, 27. September#Datierung#feast of St Kosmas and Damian, 27 September
Cousin#Sohn von Onkel oder Tante (alt Vetter, Geschwisterkind)#Verwandtschaft#male cousin
Cousine#Tochter von Onkel oder Tante (alt Base, Geschwisterkind)#Verwandtschaft#female cousin
cras#morgen#Latein#tomorrow
Crispini et Crispiniani#Heiligentag Crispinus und Crispinianus, 25. Oktober#Datierung#feast of St Crispinus and Crispinianus, 25 October
croup#Krupp: Atemnot durch Schwellung im Kehlkopf, oft Diphtherie (frz./engl. Schreibung)#Krankheit#croup: breathlessness from swelling of the larynx, often diphtheria (French/English spelling)
cui nomen#dem der Name (gegeben wurde), mit Namen#Latein#to whom the name (was given), named
cuius#dessen, deren#Latein#whose
cujus#dessen, deren#Latein#whose
cultellifex#Messerschmied: schmiedete und schliff Messer (von cultellus: Messer) (lat.)#Beruf#cutler, who forged and ground knives (from cultellus: knife) (Latin)
cultrarius#Messerschmied, Messermacher (von culter: Messer) (lat.)#Beruf#cutler, knife maker (from culter: knife) (Latin)
cum#mit#Latein#with
cum cantu#mit Gesang (begraben)#Latein#with chant (buried)
cum concione#mit Leichenpredigt#Latein#with a funeral sermon
cum licentia parochi#mit Erlaubnis des Pfarrers (lat.)#Latein#with the parish priest's permission (Latin)
cuparius#Küfer, Böttcher (von cupa: Fass, Kufe) (lat.)#Beruf#cooper (from cupa: cask, tub) (Latin)
cuprifaber#Kupferschmied: trieb Kessel, Pfannen und Geschirr aus Kupfer (lat.)#Beruf#coppersmith, who hammered kettles, pans and vessels from copper (Latin)
curatela#Pflegschaft, Kuratel über einen Erwachsenen (lat.)#Latein#curatorship over an adult (Latin)
curator#Pfleger, Vormund (für Heranwachsende oder Entmündigte)#Latein#curator, guardian (for adolescents or persons under care)
curatus#Seelsorger, Pfarrer mit Seelsorgepflicht (lat.)#Kirche#curate, priest with cure of souls (Latin)
curia#Hof, Herrenhof; auch Gericht oder fürstlicher Hof, der Zusammenhang zeigt es (lat.)#Land und Abgaben#farm, manor; also court of law or princely court, the context shows which (Latin)
currentis#des laufenden (Monats oder Jahres)#Latein#of the current (month or year)
cursor#Läufer, Eilbote (von currere: laufen) (lat.)#Beruf#runner, express messenger (from currere: to run) (Latin)
curtis#Hof, Fronhof einer Grundherrschaft (mittellateinisch) (lat.)#Land und Abgaben#manor farm of a lordship (Medieval Latin) (Latin)
custos#Küster, Mesner; Wächter, Hüter; seltener auch Hirte (lat.)#Beruf#sexton; keeper, guard; more rarely also herdsman (Latin)
Cyriaci#Heiligentag Cyriakus, 8. August#Datierung#feast of St Cyriakus, 8 August
cystitis#Blasenentzündung (lat.)#Krankheit#cystitis (Latin)
D#500 (römisches Zahlzeichen)#Latein#500 (Roman numeral)
d. Ä.#der Ältere#Abkürzung#the elder
d. J.#des Jahres; dieses Jahres<br>auch: der Jüngere#Abkürzung#of the year; of this year; also: the younger
d. M.#dieses Monats#Abkürzung#of this month
Dachdecker#deckte Dächer mit Ziegeln, Schiefer, Schindeln, Stroh oder Reet und hielt sie dicht; in Städten zünftig und nach dem Material oft getrennt (Ziegeldecker, Schieferdecker, Strohdecker); heute Dachdecker#Beruf#covered roofs with tiles, slate, shingles, straw or reed and kept them weatherproof; in towns a guild trade, often divided by material (tile, slate and thatch roofers); today roofer
dahier#hier#Allgemein#here
Damasi#Heiligentag Damasus, 11. Dezember#Datierung#feast of St Damasus, 11 December
Darmentzündung#Enteritis#Krankheit#inflammation of the bowel
Darmgicht#heftige Kolik; oft Darmverschluss#Krankheit#severe colic; often bowel obstruction
Darmschwindsucht#Darmtuberkulose, auch andere zehrende Darmleiden#Krankheit#intestinal tuberculosis, also other wasting bowel diseases
Darmverschlingung#Darmverschluss durch Verdrehung des Darms (Volvulus, Ileus)#Krankheit#twisting of the bowel (volvulus, ileus)
Darrsucht#Auszehrung, Abmagerung (besonders bei Kindern)#Krankheit#wasting (especially in children)
daselbst#dort, am genannten Ort#Allgemein#there, in the said place
dato#heute, an diesem Tag; „de dato“: vom Tag der Ausstellung#Allgemein#today, on this day; "de dato": of the date of issue
de#von, aus; über#Latein#of, from; about
de licentia#mit Erlaubnis (etwa des zuständigen Pfarrers) (lat.)#Latein#with the permission (for instance of the proper parish priest) (Latin)
debilitas#Schwäche (lat.)#Krankheit#weakness, debility (Latin)
debilitas vitae#Lebensschwäche des Neugeborenen (lat.)#Krankheit#weakness of life of a newborn (Latin)
decanus#Dekan, Dechant (lat.)#Kirche#dean (Latin)
decem#zehn#Latein#ten
Decem Milium Martyrum#Zehntausend Märtyrer, 22. Juni#Datierung#feast of the Ten Thousand Martyrs, 22 June
Decembris#des Dezember, im Dezember (lat.)#Datierung#of December (Latin)
decessit#ist verschieden, starb#Latein#departed, died
Dechant#Dekan#Kirche#dean
decima#zehnte; auch: der Zehnt (Abgabe)#Latein#tenth; also: the tithe
decima nona#neunzehnte#Latein#nineteenth
decima octava#achtzehnte#Latein#eighteenth
decima quarta#vierzehnte#Latein#fourteenth
decima quinta#fünfzehnte#Latein#fifteenth
decima septima#siebzehnte#Latein#seventeenth
decima sexta#sechzehnte#Latein#sixteenth
decima tertia#dreizehnte#Latein#thirteenth
decimae#Zehnt, die Zehntabgaben (Mehrzahl von decima) (lat.)#Land und Abgaben#tithes (plural of decima) (Latin)
decimo#am zehnten (Tag), im zehnten (Jahr): Ordnungszahl 10 im Ablativ, wie sie in Daten steht#Latein#on the tenth (day), in the tenth (year): ordinal 10 in the ablative, as used in dates
decimo nono#am neunzehnten (Tag); auch nono decimo geschrieben#Latein#on the nineteenth (day); also written nono decimo
decimo octavo#am achtzehnten (Tag); auch octavo decimo geschrieben#Latein#on the eighteenth (day); also written octavo decimo
decimo quarto#am vierzehnten (Tag); auch quarto decimo geschrieben#Latein#on the fourteenth (day); also written quarto decimo
decimo quinto#am fünfzehnten (Tag); auch quinto decimo geschrieben#Latein#on the fifteenth (day); also written quinto decimo
decimo septimo#am siebzehnten (Tag); auch septimo decimo geschrieben#Latein#on the seventeenth (day); also written septimo decimo
decimo sexto#am sechzehnten (Tag); auch sexto decimo geschrieben#Latein#on the sixteenth (day); also written sexto decimo
decimo tertio#am dreizehnten (Tag); auch tertio decimo geschrieben#Latein#on the thirteenth (day); also written tertio decimo
Decollatio Johannis#Johannis Enthauptung, 29. August (lat.)#Datierung#Beheading of St John the Baptist, 29 August (Latin)
decollatus#enthauptet (lat.)#Latein#beheaded (Latin)
decrepitudo#Altersschwäche, Hinfälligkeit (lat.)#Krankheit#decrepitude (Latin)
def.#defunctus, defuncta: verstorben (lat.)#Abkürzung#deceased (Latin)
deflorata#entjungfert (vor der Ehe)#Latein#deflowered (before marriage)
defuncta#verstorben; die Verstorbene#Latein#deceased; the deceased (woman)
defuncti#des Verstorbenen (Genitiv); die Verstorbenen#Latein#of the deceased; the deceased (plural)
defunctus#verstorben; der Verstorbene#Latein#deceased; the deceased (man)
Deichgeschworener#gewähltes Mitglied eines Deichverbands, das die Deiche beschaute#Beruf#elected member of a dike association who inspected the dikes
Deichgraf#Vorsteher eines Deichverbands, der den Bau und die Pflege der Deiche leitete (Küste und Niederungen)#Beruf#head of a dike association who directed building and upkeep of the dikes (coast and lowlands)
deinde#darauf, danach#Latein#then, thereafter
Dekanat#Zusammenschluss mehrerer Pfarreien unter einem Dekan#Kirche#deanery
Delinquent#Straftäter#Recht#offender
delirium tremens#Säuferwahnsinn (lat.)#Krankheit#delirium tremens (Latin)
Demoiselle#unverheiratete Frau aus gutem bürgerlichem Haus#Stand#unmarried woman of good middle-class family
denarius#Pfennig (lat.)#Maß und Münze#penny, pfennig (Latin)
denata#verstorben (weiblich)#Latein#deceased (feminine)
denatus#verstorben (männlich)#Latein#deceased (masculine)
dentitio#Zahnen (lat.)#Krankheit#teething (Latin)
denuntiatio#Aufgebot; Anzeige#Latein#publication of banns; notice
Deputant#Landarbeiter, der großenteils in Naturalien (Deputat) entlohnt wird#Stand#farm labourer paid largely in kind
Deputat#Lohn in Naturalien (Getreide, Holz, Land)#Land und Abgaben#pay in kind (grain, wood, land)
derer#der (Genitiv Mehrzahl: derer Eltern: der Eltern)#Allgemein#of the (genitive plural)
descendentes#Nachkommen in gerader Linie (lat.)#Latein#descendants in the direct line (Latin)
desponsati#verlobt; in manchen Büchern auch getraut (lat.)#Latein#betrothed; in some books also married (Latin)
desponsatio#Verlobung; in manchen Büchern auch Trauung (lat.)#Latein#betrothal; in some books also wedding (Latin)
Deszendenten#Nachkommen, Verwandte in absteigender Linie#Verwandtschaft#descendants
dgl.#dergleichen, desgleichen#Abkürzung#the like, likewise
diabetes#Harnruhr; diabetes mellitus: Zuckerharnruhr, Zuckerkrankheit (lat.)#Krankheit#diabetes; diabetes mellitus (Latin)
diaconus#Diakon; evangelisch oft der zweite Pfarrer, Hilfsprediger (lat.)#Kirche#deacon; Protestant often the second pastor (Latin)
Diakon#Helfer im geistlichen Amt; evangelisch oft der zweite Pfarrer einer Stadtkirche#Kirche#deacon; Protestant often the second minister of a town church
diarrhoea#Durchfall (lat.)#Krankheit#diarrhoea (Latin)
dicta#genannt; die Genannte (weiblich)#Latein#called, named; the said (feminine)
dicti#des genannten; die genannten (lat.)#Latein#of the said; the said (Latin)
dictus#genannt; der Genannte (männlich)#Latein#called, named; the said (masculine)
die#am Tag#Latein#on the day
die sequenti#am folgenden Tag#Latein#on the following day
diebus#(an) Tagen#Latein#(on) days
Dienstbote#Knecht oder Magd#Beruf#servant
Dienstgeld#Geld anstelle des Frondienstes#Land und Abgaben#money paid instead of labour service
Dienstknecht#Knecht, der um Lohn dient#Beruf#hired farmhand, servant
Dienstmagd#Magd, die um Lohn dient#Beruf#maidservant
dierum#(im Alter) von ... Tagen#Latein#of ... days (of age)
dies#Tag#Latein#day
dies cinerum#Aschermittwoch (lat.)#Datierung#Ash Wednesday (Latin)
dies Jovis#Donnerstag (lat.)#Datierung#Thursday (Latin)
dies Lunae#Montag (lat.)#Datierung#Monday (Latin)
dies Martis#Dienstag (lat.)#Datierung#Tuesday (Latin)
dies Mercurii#Mittwoch (lat.)#Datierung#Wednesday (Latin)
dies natalis#Geburtstag; bei Heiligen der Todestag (Geburtstag für den Himmel) (lat.)#Latein#birthday; for saints the day of death (birthday into heaven) (Latin)
dies Saturni#Samstag (lat.)#Datierung#Saturday (Latin)
dies Solis#Sonntag (lat.)#Datierung#Sunday (Latin)
dies Veneris#Freitag (lat.)#Datierung#Friday (Latin)
dieweil#während; weil#Allgemein#while; because
Dimissoriale#Erlaubnis des eigenen Pfarrers, eine Amtshandlung (z. B. Trauung) in einer anderen Pfarrei vornehmen zu lassen#Kirche#letter dimissory, the own parish priest's leave for a rite (e.g. a wedding) in another parish
dioecesis#Diözese, Bistum#Latein#diocese
Dionysii#Dionysiustag, 9. Oktober#Datierung#St Denis, 9 October
Diözese#Bistum#Kirche#diocese
diphtheria#Diphtherie (lat.)#Krankheit#diphtheria (Latin)
Diphtherie#Infektion von Rachen und Kehlkopf mit häutigen Belägen, an denen besonders Kinder erstickten; in Kirchenbüchern meist Bräune, häutige Bräune oder Halsbräune; auch Diphtheritis#Krankheit#diphtheria, an infection of throat and larynx with membranes that choked children in particular; in church books mostly Bräune, häutige Bräune or Halsbräune; also Diphtheritis
Diphtheritis#Diphtherie (ältere Form des Namens)#Krankheit#diphtheria (older form of the name)
Dirne#junges Mädchen; junge Magd (ohne abwertenden Sinn)<br>erst später: Prostituierte#Beruf#young girl; young maidservant (not derogatory); only later: prostitute
discretus#bescheiden, verständig (Ehrenbeiwort)#Latein#discreet, sensible (honorific epithet)
disp.#dispensatio, dispensatus: Dispens, dispensiert (lat.)#Abkürzung#dispensation, dispensed (Latin)
disparitas cultus#Religionsverschiedenheit: Ehe eines Getauften mit einem Ungetauften (Ehehindernis) (lat.)#Latein#disparity of worship: marriage of a baptised with an unbaptised person (impediment) (Latin)
dispensatio#Dispens: Befreiung von einem Ehehindernis oder von Aufgeboten#Latein#dispensation from an impediment or from banns
dispensatus#dispensiert, von einem Hindernis befreit#Latein#dispensed, freed from an impediment
dispensatus a bannis#vom Aufgebot befreit (mit Dispens) (lat.)#Latein#dispensed from the banns (Latin)
diurnarius#Tagelöhner: arbeitete gegen Tageslohn, meist ohne eigenen Grund (von diurnus „täglich“) (lat.)#Beruf#day labourer, working for a daily wage, usually without land of his own (from diurnus, daily) (Latin)
divisio#Teilung, Erbteilung (lat.)#Recht#division, partition of an inheritance (Latin)
Divisio Apostolorum#Apostelteilung, 15. Juli#Datierung#feast of the Dispersion of the Apostles, 15 July
divortium#Ehescheidung, Trennung der Ehe#Latein#divorce, separation
Dna#Domina: Frau, Herrin (lat.)#Abkürzung#lady, Mrs (Latin)
Dnus#Dominus: Herr (lat.)#Abkürzung#lord, Mr (Latin)
do.#dito: desgleichen, ebenso#Abkürzung#ditto
doctissimus#hochgelehrt (Titel)#Latein#most learned (title)
doctor#Doktor; Gelehrter#Latein#doctor; scholar
doliarius#Böttcher, Fassmacher (von dolium: Fass) (lat.)#Beruf#cooper, cask maker (from dolium: cask) (Latin)
Domäne#staatliches, landesherrliches Gut#Land und Abgaben#state or princely demesne
Domherr#Mitglied eines Domkapitels#Kirche#canon of a cathedral chapter
domi#zu Hause#Latein#at home
domi baptizatus#zu Hause getauft (meist Nottaufe)#Latein#baptized at home (usually an emergency baptism)
domicella#Fräulein, junge Dame (meist adelig)#Latein#young lady (usually noble)
domicellus#Junker, junger Adeliger (lat.)#Latein#squire, young nobleman (Latin)
domina#Herrin; Frau (Titel)#Latein#lady, Mrs (title)
Dominica#Sonntag (lat.)#Datierung#Sunday (Latin)
Dominica in albis#Weißer Sonntag, erster Sonntag nach Ostern (lat.)#Datierung#Low Sunday, first Sunday after Easter (Latin)
Dominica Palmarum#Palmsonntag: 7 Tage vor dem Ostersonntag (lat.)#Datierung#Palm Sunday: 7 days before Easter Sunday (Latin)
Dominica Paschatis#Ostersonntag (lat.)#Datierung#Easter Sunday (Latin)
Dominica Passionis#Passionssonntag, Sonntag Judica: 14 Tage vor dem Ostersonntag (lat.)#Datierung#Passion Sunday (Judica): 14 days before Easter Sunday (Latin)
Dominica post Ascensionem#Sonntag nach Himmelfahrt, Exaudi: 42 Tage nach dem Ostersonntag (lat.)#Datierung#Sunday after Ascension (Exaudi): 42 days after Easter Sunday (Latin)
Dominica Trinitatis#Trinitatis, Dreifaltigkeitssonntag: 56 Tage nach dem Ostersonntag (lat.)#Datierung#Trinity Sunday: 56 days after Easter Sunday (Latin)
Dominici#Heiligentag Dominikus, 4. August#Datierung#feast of St Dominikus, 4 August
dominium#Herrschaft, Grundherrschaft#Latein#lordship, manor
dominus#Herr (Titel für Adelige, Geistliche, Amtsträger, später auch Bürger)#Latein#lord, Mr (title of nobles, clergy, officials, later also burghers)
domuncularius#Häusler, Kleinhäusler (von domuncula „Häuschen“)#Latein#cottager, smallholder in a little house (from domuncula, small house)
domus#Haus; Haushalt#Latein#house; household
Donati#Heiligentag Donatus, 7. August#Datierung#feast of St Donatus, 7 August
donatio propter nuptias#Widerlage: Gegengabe des Bräutigams zur Mitgift (lat.)#Latein#marriage gift of the groom matching the dowry (Latin)
Dorfgericht#Gericht der Dorfgemeinde unter dem Schultheißen#Recht#village court under the headman
Dorfmeister#Dorfvorsteher#Beruf#village headman
Dorfrichter#Vorsteher und Richter eines Dorfes für kleine Sachen, im Namen der Herrschaft; heute Bürgermeister#Beruf#village headman and judge for petty matters, acting for the lord; today mayor
Dorotheae#Dorotheentag, 6. Februar#Datierung#St Dorothy, 6 February
Dörrsucht#Auszehrung, Abmagerung (Nebenform von Darrsucht); meist Tuberkulose oder Unterernährung#Krankheit#wasting (variant of Darrsucht); mostly tuberculosis or malnutrition
dos#Mitgift, Heiratsgut der Braut (lat.)#Latein#dowry (Latin)
dotalitium#Wittum: Versorgung der Frau für die Witwenschaft (lat.)#Latein#dower: provision for a wife's widowhood (Latin)
Dragoner#berittener Soldat, der auch zu Fuß kämpft#Beruf#dragoon
Drahtzieher#zog geschmiedete Metallstäbe durch immer engere Löcher eines Zieheisens zu Draht, erst mit Zange und Haspel, seit dem 14./15. Jahrhundert auch in wassergetriebenen Drahtmühlen (Drahtrollen); Zentren waren Nürnberg, Altena, Iserlohn und Aachen; der Draht ging an Nadler, Nagelschmiede, Siebmacher und Panzermacher#Beruf#wire drawer, who drew forged metal rods through ever narrower holes of a draw plate into wire, first with tongs and windlass, from the 14th/15th century also in water-driven wire mills; centres were Nuremberg, Altena, Iserlohn and Aachen; the wire went to needle makers, nail smiths, sieve makers and mail makers
Drechsler#drehte auf der Drehbank (seit dem 13. Jahrhundert der fußgetriebenen Wippdrehbank) aus Holz, Horn, Bein oder Elfenbein runde Waren: Teller, Becher, Schüsseln, Leuchter, Spinnräder, Stuhl- und Treppenteile, Fasshähne, Pfeifen und Spielzeug; ein geschenktes Handwerk mit Wanderpflicht der Gesellen; heute Drechsler (Elfenbeinschnitzer) und Holzspielzeugmacher#Beruf#turner, who turned round wares of wood, horn, bone or ivory on the lathe (from the 13th century the treadle-driven pole lathe): plates, cups, bowls, candlesticks, spinning wheels, chair and stair parts, cask taps, pipes and toys; a craft with compulsory journeyman travel
Dreier#Münze zu 3 Pfennig#Maß und Münze#coin of 3 pfennig
Dreifaltigkeitssonntag#Trinitatis: Sonntag nach Pfingsten, 56 Tage nach dem Ostersonntag#Datierung#Trinity Sunday: the Sunday after Whitsun, 56 days after Easter Sunday
Dreifelderwirtschaft#Fruchtfolge aus Wintergetreide, Sommergetreide und Brache#Land und Abgaben#three-field system of winter grain, spring grain and fallow
Dreikönigstag#Fest der Heiligen Drei Könige, Epiphanias, 6. Januar#Datierung#Epiphany, Twelfth Day, 6 January
Dreißigster#Gedenkgottesdienst am dreißigsten Tag nach dem Tod#Kirche#memorial service on the thirtieth day after death
dreitägiges Fieber#Malaria tertiana: Fieberanfall jeden dritten Tag nach alter Zählung, also alle 48 Stunden; nicht das heutige Dreitagefieber der Kleinkinder#Krankheit#tertian malaria: a fever attack every third day by the old count, that is every 48 hours; not today's roseola of infants
Dreschgärtner#Gärtner (Kleinstellenbesitzer), der für die Herrschaft drischt und dafür einen Anteil am Korn erhält (schlesisch)#Stand#smallholder who threshed for the estate for a share of the grain (Silesian)
Dresdner Scheffel#sächsischer Scheffel: Getreidemaß von 16 Metzen, rund 103,8 l#Maß und Münze#Dresden (Saxon) bushel: grain measure of 16 Metzen, about 103.8 litres
dritter Advent#dritter Adventssonntag (Gaudete): 14 Tage nach dem ersten Advent#Datierung#third Sunday of Advent (Gaudete): 14 days after the first
dsgl.#desgleichen#Abkürzung#likewise
dto.#dito: desgleichen, ebenso#Abkürzung#ditto
ducatus#Herzogtum#Latein#duchy
ducentesimo#im zweihundertsten; in Jahreszahlen nach millesimo: 12.. (z. B. millesimo ducentesimo = 1200)#Latein#in the two hundredth; in years after millesimo: 12.. (e.g. millesimo ducentesimo = 1200)
ducenti#zweihundert (Grundzahl, 200); in Jahreszahlen: mille ducenti = 1200#Latein#two hundred (cardinal, 200); in years: mille ducenti = 1200
Dukat#Goldmünze von etwa 3,5 Gramm Gold#Maß und Münze#ducat, gold coin of about 3.5 grams of gold
duo#zwei#Latein#two
duodecim#zwölf#Latein#twelve
duodecima#zwölfte#Latein#twelfth
duodecimo#am zwölften (Tag), im zwölften (Jahr): Ordnungszahl 12 im Ablativ, wie sie in Daten steht#Latein#on the twelfth (day), in the twelfth (year): ordinal 12 in the ablative, as used in dates
duodevicesima#achtzehnte (wörtlich zwei von der zwanzigsten) (lat.)#Latein#eighteenth (literally twentieth less two) (Latin)
duodevicesimo#am achtzehnten (Tag), klassisch „zwei vor dem zwanzigsten“; in Kirchenbüchern häufiger decimo octavo#Latein#on the eighteenth (day), classically "two from the twentieth"; in church books more often decimo octavo
duodevigesima#achtzehnte#Latein#eighteenth
duodeviginti#achtzehn (zwei von zwanzig)#Latein#eighteen (two from twenty)
Duplikat#Zweitschrift eines Kirchenbuchs für die Behörde#Kirche#duplicate of a parish register for the authorities
Durchl.#Durchlaucht (Titel eines Fürsten)#Abkürzung#Serene Highness
Durchlauf#Durchfall#Krankheit#diarrhoea
dux#Herzog; auch Anführer (lat.)#Latein#duke; also leader (Latin)
duxit#führte (heim), d. h. heiratete (vom Mann)#Latein#led (home), i.e. married (of the man)
dysenteria#Ruhr (lat.)#Krankheit#dysentery (Latin)
eadem#dieselbe#Latein#the same (woman)
eadem die#am selben Tag#Latein#on the same day
earum#ihrer (Mehrzahl, weiblich) (lat.)#Latein#their, of them (feminine) (Latin)
ebendaselbst#ebenda, am selben Ort#Allgemein#in the very same place
eccl.#ecclesia: Kirche (lat.)#Abkürzung#church (Latin)
ecclesia#Kirche#Latein#church
ecclesia filialis#Filialkirche, Tochterkirche einer Pfarrei#Latein#chapel of ease, daughter church of a parish
ecclesia matrix#Mutterkirche, Pfarrkirche#Latein#mother church, parish church
eclampsia#Krämpfe; bei Schwangeren und Gebärenden die Eklampsie, bei Kindern die Fraisen (lat.)#Krankheit#convulsions; in pregnancy and labour eclampsia, in children infantile convulsions (Latin)
Edelmann#Adeliger#Stand#nobleman
Edler#Adelsprädikat des untersten Adels#Stand#lowest rank of nobility
Egidii#Ägidientag, 1. September#Datierung#St Giles, 1 September
egregius#hervorragend, vortrefflich; ehrendes Beiwort vor dem Namen angesehener Personen (lat.)#Latein#excellent, distinguished; honorific before the names of persons of standing (Latin)
Ehafte#in Bayern und Österreich ein mit besonderem Recht versehenes Dorfgewerbe: Schmiede, Mühle, Bad und Taverne (Ehaftgewerbe)#Land und Abgaben#in Bavaria and Austria a privileged village trade: smithy, mill, bathhouse and tavern
Eheberedung#Verhandlung über Heirat und Heiratsgut; der daraus entstandene Ehevertrag#Recht#marriage negotiation; the resulting marriage contract
Ehebruch#Beischlaf eines Verheirateten mit einer anderen Person#Recht#adultery
Eheconsorte#Ehegatte, Ehegattin#Verwandtschaft#spouse
Ehefr.#Ehefrau#Abkürzung#wife
Ehefrau#Frau in einer Ehe, Gattin#Verwandtschaft#wife
Ehefraw#Ehefrau (ältere Schreibung)#Verwandtschaft#wife (old spelling)
Ehegatte#Ehemann oder Ehefrau#Verwandtschaft#spouse
Ehegattin#Ehefrau#Verwandtschaft#wife
ehegedacht#früher erwähnt#Allgemein#previously mentioned
Ehegespons#Ehegatte, Ehegattin#Verwandtschaft#spouse
Ehehalten#Dienstboten, Gesinde (bayerisch, österreichisch)#Beruf#servants (Bavarian, Austrian)
Ehekonsens#Heiratserlaubnis der Obrigkeit oder der Eltern#Recht#permission to marry from the authorities or the parents
Ehekonsorte#Ehegatte, Ehegattin#Verwandtschaft#spouse
ehel.#ehelich#Abkürzung#legitimate
eheleiblich#ehelich und leiblich (von einem Kind)#Recht#legitimate and natural (of a child)
Eheleute#Ehemann und Ehefrau#Verwandtschaft#married couple
ehelich#aus einer Ehe stammend, legitim#Recht#legitimate, born in wedlock
Eheliebste#Ehefrau#Verwandtschaft#beloved wife
ehem.#ehemals, ehemalig#Abkürzung#formerly, former
Ehemann#Gatte#Verwandtschaft#husband
Ehepakten#Ehevertrag (österreichisch)#Recht#marriage contract (Austrian)
Ehescheidung#Auflösung einer Ehe#Recht#divorce
Ehestiftung#Ehevertrag#Recht#marriage settlement
Eheversprechen#Versprechen, einander zu heiraten; sein Bruch konnte eingeklagt werden#Recht#promise of marriage; its breach could be sued
Ehevertrag#Vertrag über das Vermögen der Eheleute, Mitgift und Erbfolge#Recht#marriage contract on property, dowry and inheritance
Ehevogt#Ehemann als rechtlicher Vertreter seiner Frau#Recht#husband as his wife's legal guardian
Eheweib#Ehefrau#Verwandtschaft#wife
Ehewirt#Ehemann#Verwandtschaft#husband
Ehewirtin#Ehefrau#Verwandtschaft#wife
ehrbar#ehrenhaft, angesehen (Beiwort für einfache Leute)#Stand#respectable (epithet of common people)
ehrenfest#Beiwort für angesehene Bürger, Beamte und niederen Adel#Stand#honourable (epithet of notable burghers, officials and lower nobility)
ehrengeachtet#in Ehren geachtet (Beiwort für Bürger und Bauern)#Stand#held in honour (epithet of burghers and farmers)
ehrenhaft#ehrbar, angesehen#Stand#honourable, respectable
ehrlich#ehrbar, von gutem Ruf<br>„ehrlich geboren“: ehelich geboren, von ehrbaren Eltern (Voraussetzung für die Aufnahme in eine Zunft)#Recht#honest, of good name; "ehrlich geboren": born in wedlock of honourable parents (needed to join a guild)
ehrsam#ehrbar (Beiwort für Handwerker, Bauern und Bürger)#Stand#honourable (epithet of craftsmen, farmers and burghers)
Ehrschatz#Abgabe an den Grundherrn bei Besitzwechsel (südwestdeutsch, schweizerisch)#Land und Abgaben#fine on change of tenant (South-West German, Swiss)
Eichmeister#prüfte und stempelte Maße, Gewichte und Waagen#Beruf#inspector of weights and measures
Eidam#Schwiegersohn#Verwandtschaft#son-in-law
Eigenbehöriger#Leibeigener in Westfalen#Stand#bondsman in Westphalia
Eigenbehörigkeit#Leibeigenschaft in Westfalen#Recht#serfdom in Westphalia
Eimer#Flüssigkeitsmaß für Wein und Bier, regional sehr verschieden (in Österreich etwa 57 Liter, in Württemberg fast 300 Liter)#Maß und Münze#liquid measure for wine and beer, very different by region (in Austria about 57 litres, in Württemberg nearly 300 litres)
Einantwortung#österreichisch: gerichtliche Übergabe des Nachlasses in den Besitz der Erben, Abschluss der Verlassenschaftsabhandlung#Recht#Austrian court's transfer of the estate to the heirs, the end of probate
Eingebinde#Patengeschenk, ursprünglich in das Taufkissen oder Wickelband eingebunden#Allgemein#godparent's gift, originally tied into the christening pillow or swaddling band
Eingebrachtes#Vermögen, das ein Ehegatte in die Ehe mitbringt#Recht#property a spouse brings into the marriage
eingepfarrt#zu einer Pfarrei gehörig (von einem Ort ohne eigene Pfarrkirche)#Kirche#belonging to a parish (of a place without its own parish church)
Einkindschaft#Vertrag, der Kinder aus verschiedenen Ehen im Erbrecht gleichstellt#Recht#unio prolium, contract putting children of different marriages on equal footing in inheritance
Einlieger#wohnt zur Miete im Haus eines anderen, meist Tagelöhner (norddeutsch)#Stand#lodger in another's house, usually a day labourer (North German)
Einöde#Einzelhof abseits des Dorfes (Einödhof), besonders in Bayern und Schwaben#Land und Abgaben#isolated single farm away from the village, especially in Bavaria and Swabia
Einsegnung#Segnung; bei der Trauung: Einsegnung des Paares; evangelisch auch Konfirmation#Kirche#blessing; at a wedding: blessing of the couple; Protestant also confirmation
Einw.#Einwohner#Abkürzung#inhabitant
Einwohner#Einwohner; oft im Unterschied zum Bürger: ohne volles Bürgerrecht#Stand#inhabitant; often, as against a burgher: without full civic rights
Einzugsgeld#Gebühr beim Zuzug in eine Gemeinde#Land und Abgaben#fee paid on moving into a community
Eisheilige#die Heiligentage Mitte Mai, nach denen oft noch Nachtfrost kam: im Kern Pankratius, Servatius und Bonifatius (12. bis 14. Mai); in Norddeutschland beginnt die Reihe mit Mamertus (11. Mai), in Süddeutschland und Österreich endet sie mit der kalten Sophie (15. Mai)#Datierung#ice saints, the saints' days in mid-May after which night frost was still feared: at the core Pancras, Servatius and Boniface (12 to 14 May); in northern Germany the series begins with Mamertus (11 May), in southern Germany and Austria it ends with "cold Sophie" (15 May)
eius#sein, ihr (Genitiv: dessen, deren)#Latein#his, her (of him, of her)
eiusdem#desselben (Monats, Jahres)#Latein#of the same (month, year)
ejus#sein, ihr (Genitiv: dessen, deren)#Latein#his, her (of him, of her)
ejusd.#ejusdem: desselben (Monats, Jahres) (lat.)#Abkürzung#of the same (month, year) (Latin)
ejusdem#desselben (Monats, Jahres), z. B. 10. ejusdem: am 10. desselben Monats#Latein#of the same (month, year), e.g. 10 ejusdem: the 10th of the same month
Eligii#Heiligentag Eligius, 1. Dezember#Datierung#feast of St Eligius, 1 December
Elisabethae#Elisabethtag, 19. November#Datierung#St Elizabeth, 19 November
Elle#Längenmaß, besonders für Tuch und Leinwand, bis zum metrischen System (1872) von Ort zu Ort verschieden: etwa Frankfurt 54,7 cm, Sachsen 56,6 cm, Hamburg 57,3 cm, Preußen 66,7 cm, Wien 77,8 cm, Bayern 83,3 cm; oft gab es am selben Ort eine kürzere und eine längere Elle (Tuch- und Leinenelle)#Maß und Münze#ell, measure of length especially for cloth and linen, different from place to place until the metric system (1872): e.g. Frankfurt 54.7 cm, Saxony 56.6 cm, Hamburg 57.3 cm, Prussia 66.7 cm, Vienna 77.8 cm, Bavaria 83.3 cm; one place often had a shorter and a longer ell (for cloth and for linen)
Emerentianae#Heiligentag Emerentiana, 23. Januar#Datierung#feast of St Emerentiana, 23 January
emphyteusis#Erbpacht, Erbleihe: erbliches Nutzungsrecht gegen jährlichen Zins (lat.)#Land und Abgaben#emphyteusis, hereditary lease against a yearly rent (Latin)
emptio#Kauf (lat.)#Recht#purchase (Latin)
Emus#Eminentissimus: Eminenz, Anrede eines Kardinals (lat.)#Abkürzung#Most Eminent, address of a cardinal (Latin)
encephalitis#Gehirnentzündung (lat.)#Krankheit#inflammation of the brain (Latin)
Engbrüstigkeit#Atemnot, Asthma#Krankheit#shortness of breath, asthma
englische Krankheit#Rachitis, Knochenerweichung durch Vitamin-D-Mangel#Krankheit#rickets
Englischer Schweiß#sehr ansteckende Seuche mit plötzlichem Beginn, starkem übelriechendem Schweiß und oft Tod binnen Stunden; trat 1485 bis 1551 in fünf Wellen auf, vor allem in England, 1529 auch in Deutschland und Österreich, und verschwand dann; was sie heute wäre, ist unbekannt (vermutet werden Hantavirus, Influenza, Leptospirose); auch Schweißsucht, sudor anglicus#Krankheit#sweating sickness, English sweat: a highly contagious epidemic with sudden onset, heavy foul-smelling sweat and often death within hours; occurred in five waves from 1485 to 1551, mainly in England, in 1529 also in Germany and Austria, then vanished; what it would be today is unknown (hantavirus, influenza, leptospirosis are suspected); also called Schweißsucht, sudor anglicus
enixa est#hat geboren, kam nieder (lat.)#Latein#gave birth, was delivered (Latin)
Enke#Knecht, Bauernknecht (niederdeutsch)#Beruf#farmhand (Low German)
Enkel#Kind des Sohnes oder der Tochter (alt Kindeskind, Enkelsohn)#Verwandtschaft#grandchild, grandson
Enkelin#Tochter des Sohnes oder der Tochter#Verwandtschaft#granddaughter
enteritis#Darmentzündung (lat.)#Krankheit#inflammation of the bowel (Latin)
Entkräftung#Kräfteverfall, Schwäche#Krankheit#debility, exhaustion
entleibt#getötet; „sich entleibt“: Selbstmord begangen#Allgemein#killed; "sich entleibt": committed suicide
entschlafen#gestorben#Allgemein#passed away, fell asleep
entseelt#tot, leblos#Allgemein#lifeless, dead
eod.#eodem (die): am selben Tag (lat.)#Abkürzung#on the same (day) (Latin)
eodem#am selben (Tag); ebenda#Latein#on the same (day); in the same place
eodem anno#im selben Jahr#Latein#in the same year
eodem die#am selben Tag#Latein#on the same day
eodem mense#im selben Monat#Latein#in the same month
eorum#ihrer (Mehrzahl) (lat.)#Latein#their, of them (Latin)
Epakte#Alter des Mondes am Jahresanfang (zur Osterrechnung)#Datierung#epact, age of the moon at the start of the year (for reckoning Easter)
ephippiarius#Sattler: machte Sättel und Pferdegeschirr (von ephippium: Sattel) (lat.)#Beruf#saddler, who made saddles and harness (from ephippium: saddle) (Latin)
Ephorie#Aufsichtsbezirk eines Superintendenten (sächsisch, evangelisch)#Kirche#superintendency (Saxon, Protestant)
epidemia#Seuche, Epidemie (lat.)#Krankheit#epidemic (Latin)
epilepsia#Fallsucht, Epilepsie (lat.)#Krankheit#epilepsy (Latin)
Epilepsie#Fallsucht: Anfallsleiden mit Krämpfen und Bewusstlosigkeit#Krankheit#epilepsy, falling sickness
Epiphania Domini#Erscheinung des Herrn, 6. Januar (lat.)#Datierung#Epiphany, 6 January (Latin)
Epiphanias#Erscheinung des Herrn, Dreikönigstag, 6. Januar#Datierung#Epiphany, 6 January
Epitaph#Grab- oder Gedenkinschrift, oft als Tafel in der Kirche#Allgemein#epitaph, memorial inscription, often a tablet in the church
eques#Reiter, Kavallerist; im Mittelalter auch Ritter (lat.)#Beruf#horseman, cavalryman; in the Middle Ages also knight (Latin)
equiso#Pferdeknecht, Stallknecht (lat.)#Beruf#groom, stable lad (Latin)
Erasmi#Heiligentag Erasmus, 2. Juni#Datierung#feast of St Erasmus, 2 June
Erbgrind#Favus: Pilzinfektion der Kopfhaut mit gelben Borken#Krankheit#favus, a fungal infection of the scalp with yellow crusts
Erblasser#Person, deren Vermögen vererbt wird#Recht#testator, deceased whose estate is inherited
Erblehen#vererbliches Lehen oder vererbliche Bauernleihe#Land und Abgaben#heritable fief or heritable peasant tenure
Erbleihe#erbliche Verleihung eines Gutes gegen Zins#Land und Abgaben#hereditary lease of a holding for rent
erblicher Veitstanz#Chorea Huntington, Huntington-Krankheit: erbliche, fortschreitende Erkrankung des Gehirns mit Bewegungsstörungen und geistigem Abbau, meist ab dem 30. bis 45. Lebensjahr#Krankheit#hereditary chorea, Huntington's disease: an inherited, progressive disease of the brain with movement disorder and mental decline, mostly from age 30 to 45
Erbpacht#erbliche Pacht eines Gutes gegen jährlichen Zins#Land und Abgaben#hereditary lease for a yearly rent
Erbpächter#Inhaber eines Guts in Erbpacht: erbliches Nutzungsrecht gegen jährlichen Kanon#Stand#hereditary leaseholder of a farm, paying a yearly rent
Erbrecht#in Bayern und Österreich die beste bäuerliche Leiheform: vererbliches und veräußerliches Nutzungsrecht an einem Hof gegen Zins und Laudemium; sonst das Recht der Erbfolge#Land und Abgaben#in Bavaria and Austria the best peasant tenure: heritable and saleable right to a farm against rent and entry fine; otherwise the law of inheritance
Erbrichter#Dorfrichter, dessen Amt erblich an einem Gut (Erbgericht) hing, in Sachsen, Schlesien und Böhmen; oft zugleich Wirt oder Brauer; heute Bürgermeister#Beruf#village judge whose office was hereditary with a holding, in Saxony, Silesia and Bohemia; often also innkeeper or brewer; today mayor
Erbserklärung#österreichisch: Erklärung eines Erben vor Gericht, die Erbschaft anzutreten (heute Erbantrittserklärung)#Recht#Austrian declaration by an heir before the court that he accepts the inheritance
Erbteil#Anteil eines Erben am Nachlass#Recht#share of an inheritance
Erbteilung#Teilung des Nachlasses unter die Erben#Recht#division of an estate among the heirs
Erbuntertänigkeit#erbliche Bindung der Bauern an eine Gutsherrschaft (östlich der Elbe)#Recht#hereditary subjection of peasants to an estate (east of the Elbe)
Erbvertrag#Vertrag über die künftige Erbfolge, oft zwischen Eheleuten oder bei der Hofübergabe#Recht#contract on the future succession, often between spouses or when a farm was handed over
Erbverzicht#vertraglicher Verzicht auf ein künftiges Erbe, oft von Töchtern bei der Heirat gegen die Mitgift#Recht#renunciation of a future inheritance by contract, often by daughters at marriage against the dowry
Erbzins#Zins für ein erblich verliehenes Gut#Land und Abgaben#rent for a hereditary holding
Erchtag#Dienstag (bairisch)#Datierung#Tuesday (Bavarian)
Eremit#Einsiedler, der allein in Gebet und Armut lebte, oft bei einer Kapelle (Klausner)#Kirche#hermit living alone in prayer and poverty, often by a chapel
ergotismus#Mutterkornvergiftung: Antoniusfeuer, Kriebelkrankheit (lat.)#Krankheit#ergotism, ergot poisoning: St Anthony's fire (Latin)
Erhardi#Heiligentag Erhard, 8. Januar (Bistum Regensburg)#Datierung#feast of St Erhard, 8 January (diocese of Regensburg)
Erntedankfest#Dankfest für die Ernte, meist im Herbst#Datierung#harvest festival, mostly in autumn
Erntemonat#August#Datierung#August
Errungenschaft#während der Ehe erworbenes Vermögen#Recht#property acquired during the marriage
ersagt#genannt, erwähnt#Allgemein#said, mentioned
erster Advent#erster Adventssonntag: vierter Sonntag vor dem Christfest#Datierung#first Sunday of Advent: fourth Sunday before Christmas
Erstgeborener#ältestes Kind, erster Sohn#Verwandtschaft#first-born, eldest son
Ertag#Dienstag (bairisch)#Datierung#Tuesday (Bavarian)
erysipelas#Rotlauf, Wundrose (lat.)#Krankheit#erysipelas (Latin)
Erzpriester#Vorsteher eines Dekanats oder Landkapitels (Dekan), regional so genannt#Kirche#archpriest, head of a deanery (dean), so called in some regions
Esch#alte Ackerflur nahe dem Dorf (nordwestdeutsch)#Land und Abgaben#old arable field near the village (North-West German)
Eselsbegräbnis#Verscharrung ohne kirchliche Feier (z. B. bei Selbstmördern oder Exkommunizierten)#Kirche#burial without church rites (e.g. of suicides or excommunicates)
Essenkehrer#Schornsteinfeger (sächsisch, von Esse: Schornstein)#Beruf#chimney sweep (Saxon, from Esse: chimney)
Essigbrauer#stellte Essig her, indem er Wein, Bier oder Obstmost in Fässern sauer werden ließ (Essiggärung), auch Essigsieder oder Essigmacher genannt; städtisches Gewerbe; heute Lebensmittelherstellung (Essigfabrik)#Beruf#made vinegar by letting wine, beer or cider turn sour in casks (acetic fermentation), also called Essigsieder or Essigmacher; a town trade; today food industry (vinegar works)
Essigsieder#Essigbrauer, Essigmacher#Beruf#vinegar maker
Estomihi#Sonntag Estomihi, 7. Sonntag vor Ostern, Sonntag vor Aschermittwoch (Quinquagesimä)#Datierung#Quinquagesima, seventh Sunday before Easter, the Sunday before Ash Wednesday
et#und#Latein#and
et ux.#et uxor: und Ehefrau (lat.)#Abkürzung#and wife (Latin)
Euler#Töpfer (rheinisch, hessisch)#Beruf#potter (Rhenish, Hessian)
Euphemiae#Heiligentag Euphemia, 16. September#Datierung#feast of St Euphemia, 16 September
Eusebii#Heiligentag Eusebius, 14. August#Datierung#feast of St Eusebius, 14 August
Eustachii#Heiligentag Eustachius, 20. September#Datierung#feast of St Eustachius, 20 September
Evangelicus#evangelisch#Latein#Protestant, Evangelical
Ew.#Euer (in Anreden: Euer Gnaden, Euer Hochwürden)#Abkürzung#your (in forms of address)
Ewaldorum#Die beiden Ewalde, 3. Oktober#Datierung#feast of the two Ewalds, 3 October
Ewigkeitssonntag#Totensonntag: letzter Sonntag vor dem ersten Advent (evangelisch)#Datierung#Eternity Sunday: last Sunday before Advent (Protestant)
ex#aus#Latein#from, out of
ex adulterio#aus Ehebruch (erzeugt) (lat.)#Latein#born of adultery (Latin)
ex apoplexia#am Schlagfluss (gestorben) (lat.)#Latein#(died) of a stroke (Latin)
ex convulsionibus#an Krämpfen, Fraisen (gestorben) (lat.)#Latein#(died) of convulsions (Latin)
ex debilitate#an Schwäche, Entkräftung (gestorben) (lat.)#Latein#(died) of weakness (Latin)
ex dysenteria#an der Ruhr (gestorben) (lat.)#Latein#(died) of dysentery (Latin)
ex febri#am Fieber (gestorben) (lat.)#Latein#(died) of fever (Latin)
ex fornicatione#aus Unzucht: unehelich erzeugt (lat.)#Latein#born of fornication: illegitimate (Latin)
ex hac vita migravit#ist aus diesem Leben geschieden#Latein#departed this life
ex hydrope#an der Wassersucht (gestorben) (lat.)#Latein#(died) of dropsy (Latin)
ex illegitimo thoro#aus unrechtmäßigem Bett, unehelich geboren#Latein#from an unlawful bed, born out of wedlock
ex incestu#aus Blutschande (erzeugt) (lat.)#Latein#born of incest (Latin)
ex lapsu#durch einen Sturz (lat.)#Latein#by a fall (Latin)
ex legitimo thoro#aus rechtmäßigem Ehebett, ehelich geboren#Latein#from the lawful marriage bed, born in wedlock
ex morbo#an einer Krankheit#Latein#from an illness
ex parochia#aus der Pfarrei (lat.)#Latein#from the parish (Latin)
ex partu#an der Geburt, an den Folgen der Entbindung (gestorben) (lat.)#Latein#(died) from childbirth (Latin)
ex peste#an der Pest (gestorben) (lat.)#Latein#(died) of the plague (Latin)
ex phthisi#an der Schwindsucht (gestorben) (lat.)#Latein#(died) of consumption (Latin)
ex senio#an Altersschwäche#Latein#of old age
ex variolis#an den Pocken (gestorben) (lat.)#Latein#(died) of smallpox (Latin)
ex vulnere#an einer Wunde#Latein#from a wound
exactor#Steuereinnehmer, Eintreiber von Abgaben (lat.)#Beruf#tax collector, collector of dues (Latin)
Exaltatio crucis#Kreuzerhöhung, 14. September (lat.)#Datierung#Exaltation of the Cross, 14 September (Latin)
Exaudi#sechster Sonntag nach Ostern, Sonntag nach Himmelfahrt#Datierung#sixth Sunday after Easter, the Sunday after Ascension
excellentissimus#Exzellenz: Anrede für hohe Staatsbeamte, Minister und Gesandte (lat.)#Latein#excellency: address for high officials, ministers and envoys (Latin)
excoriator#Abdecker, Schinder (von excoriare: abhäuten) (lat.)#Beruf#knacker, flayer (from excoriare: to flay) (Latin)
excubitor#Wächter, Nachtwächter (lat.)#Beruf#watchman, night watchman (Latin)
exequiae#Leichenfeier, Exequien, Totenmesse#Latein#funeral rites, obsequies
eximius#hervorragend; Anrede für Doktoren, Gelehrte und Geistliche (lat.)#Latein#eminent; address for doctors, scholars and clergy (Latin)
exorcismus#Exorzismus: Beschwörung gegen das Böse im älteren Taufritus (lat.)#Latein#exorcism in the older rite of baptism (Latin)
exposita#ausgesetzt; Findelkind (Mädchen)#Latein#abandoned; foundling (girl)
Expositur#Seelsorgestelle mit eigenem Geistlichen innerhalb einer Pfarrei, noch ohne volle Pfarrrechte (süddeutsch, österreichisch)#Kirche#outstation with its own priest within a parish, without full parish rights (South German, Austrian)
Expositus#Geistlicher einer Expositur (süddeutsch, österreichisch)#Kirche#priest in charge of an outstation (South German, Austrian)
expositus#ausgesetzt; Findelkind (Knabe)#Latein#abandoned; foundling (boy)
exsequiae#Leichenbegängnis, Begräbnisfeier (Nebenform von exequiae) (lat.)#Latein#funeral rites (variant of exequiae) (Latin)
Exsurge#Sonntag Sexagesimae (nach dem Introitus): 56 Tage vor dem Ostersonntag#Datierung#Sexagesima Sunday (after the introit): 56 days before Easter Sunday
extr. unct.#extrema unctione: mit der Letzten Ölung (versehen) (lat.)#Abkürzung#with extreme unction (Latin)
extra muros#außerhalb der Mauern, vor der Stadt#Latein#outside the walls
extractus#Auszug (aus einem Kirchenbuch oder Protokoll) (lat.)#Latein#extract (from a church book or record) (Latin)
extraneus#fremd, auswärtig; ein Fremder (lat.)#Latein#stranger, from outside (Latin)
extrema unctio#Letzte Ölung, Krankensalbung#Latein#extreme unction
exul#Verbannter, Vertriebener; in Kirchenbüchern oft Glaubensflüchtling (Exulant) (lat.)#Latein#exile; in church books often a religious refugee (Latin)
exulans#Exulant: um des Glaubens willen Vertriebener, etwa aus Böhmen, Österreich oder Salzburg (lat.)#Latein#religious exile, for instance from Bohemia, Austria or Salzburg (Latin)
Exulanten#Glaubensflüchtlinge, besonders evangelische aus Österreich und Böhmen#Kirche#religious exiles, especially Protestants from Austria and Bohemia
faber#Handwerker, der harten Werkstoff bearbeitet; allein meist der Schmied, mit Beiwort das Handwerk (faber ferrarius: Schmied, faber lignarius: Zimmermann) (lat.)#Beruf#craftsman working a hard material; alone usually the smith, with an added word the trade (faber ferrarius: smith, faber lignarius: carpenter) (Latin)
faber aerarius#Kupferschmied, Erzgießer (von aes: Kupfer, Erz) (lat.)#Beruf#coppersmith, bronze founder (from aes: copper, bronze) (Latin)
faber argentarius#Silberschmied (lat.)#Beruf#silversmith (Latin)
faber curruum#Wagner, Stellmacher (wörtlich Wagenschmied) (lat.)#Beruf#wheelwright, cartwright (literally maker of carts) (Latin)
faber ferrarius#Schmied, Eisenschmied: schmiedete Hufeisen, Ackergeräte, Beschläge und Werkzeug (lat.)#Beruf#blacksmith, who forged horseshoes, farm tools, fittings and implements (Latin)
faber lignarius#Holzhandwerker: meist Zimmermann, je nach Gegend und Schreiber auch Tischler, Schreiner (lat.)#Beruf#woodworker: usually carpenter, depending on region and writer also joiner (Latin)
faber serarius#Schlosser (wörtlich Riegelschmied) (lat.)#Beruf#locksmith (literally bolt-smith) (Latin)
faber subterraneus#Bergmann (wörtlich unterirdischer Arbeiter) (lat.)#Beruf#miner (literally underground workman) (Latin)
Fabiani et Sebastiani#Fabian und Sebastian, 20. Januar#Datierung#SS Fabian and Sebastian, 20 January
Faden#Längenmaß der Seefahrt, etwa 1,8 m#Maß und Münze#fathom at sea, about 1.8 m
Fähnrich#Fahnenträger; unterster Offiziersanwärter#Beruf#ensign
Fährmann#setzte Menschen, Vieh und Wagen mit Kahn oder Fähre über einen Fluss oder See und nahm dafür das Fährgeld; die Fähre gehörte oft einer Herrschaft oder Stadt und war verpachtet; heute Fährführer, Schiffsführer#Beruf#ferried people, cattle and carts across a river or lake by boat or ferry for the ferry toll; the ferry often belonged to a lord or town and was leased out; today ferry operator, boatmaster
Fallehen#Lehen oder Leihe, die beim Tod des Inhabers an den Herrn zurückfiel#Land und Abgaben#fief or tenure that fell back to the lord at the holder's death
fallende Sucht#Epilepsie#Krankheit#epilepsy, falling sickness
Fallsucht#Epilepsie#Krankheit#epilepsy, falling sickness
famatus#wohlbeleumundet, angesehen; ehrendes Beiwort vor dem Namen (lat.)#Latein#of good repute, respected; honorific before the name (Latin)
fame#vor Hunger: verhungert (lat.)#Latein#of hunger: starved (Latin)
familia#Familie; Hausgemeinschaft mit dem Gesinde#Latein#family; household including servants
Familiant#Jude in Böhmen, Mähren oder Schlesien, der nach den Familiantengesetzen (1726 bis 1859) eine der begrenzten Familiennummern besaß und damit heiraten durfte#Stand#Jew in Bohemia, Moravia or Silesia who held one of the limited family numbers under the Familiant laws (1726 to 1859) and so was allowed to marry
Familienbuch#Kirchenbuch, das die Einträge nach Familien ordnet#Kirche#family register arranging the entries by family
famula#Dienerin, Magd (lat.)#Beruf#maidservant (Latin)
famulus#Diener, Knecht; Gehilfe (lat.)#Beruf#servant, farmhand; assistant (Latin)
Färber#färbte Garn, Tuch und Leinwand in Küpen und Kesseln mit Pflanzen- und Tierfarbstoffen (Waid, Indigo, Krapp, Galläpfel); in Städten zünftig, nach Verfahren in Blau-, Schön- und Schwarzfärber geteilt; heute Textilveredler#Beruf#dyed yarn, cloth and linen in vats and kettles with plant and animal dyes (woad, indigo, madder, oak galls); in towns a guild trade, divided by method into blue, fancy and black dyers; today textile finisher
Faschingsdienstag#Fastnachtsdienstag, 47 Tage vor dem Ostersonntag (bayerisch, österreichisch)#Datierung#Shrove Tuesday, 47 days before Easter Sunday (Bavarian, Austrian)
Fassbinder#Böttcher#Beruf#cooper
Fastenquatember#Quatember in der Fastenzeit: Mittwoch, Freitag und Samstag nach Invocavit#Datierung#Lenten Ember Days: Wednesday, Friday and Saturday after Invocavit
Fastnacht#Vorabend und Tage vor der Fastenzeit; besonders der Dienstag vor Aschermittwoch#Datierung#Shrovetide; especially Shrove Tuesday
Fastnachtsdienstag#Dienstag vor Aschermittwoch, 47 Tage vor dem Ostersonntag#Datierung#Shrove Tuesday, 47 days before Easter Sunday
Fastnachtshuhn#Huhn als Abgabe an Fastnacht#Land und Abgaben#hen due at Shrovetide
Fastnachtssonntag#Sonntag Estomihi vor der Fastnacht, 49 Tage vor dem Ostersonntag#Datierung#Shrove Sunday (Estomihi), 49 days before Easter Sunday
Faulfieber#schweres Fieber mit fauligen Ausscheidungen, meist Typhus oder Fleckfieber#Krankheit#putrid fever, mostly typhoid or typhus
Faustini et Jovitae#Heiligentag Faustinus und Jovita, 15. Februar#Datierung#feast of St Faustinus and Jovita, 15 February
febris#Fieber (lat.)#Krankheit#fever (Latin)
febris biliosa#Gallenfieber: fieberhafte Krankheit mit Gelbsucht und Erbrechen (lat.)#Krankheit#bilious fever: fever with jaundice and vomiting (Latin)
febris catarrhalis#katarrhalisches Fieber, fieberhafte Erkältung (lat.)#Krankheit#catarrhal fever (Latin)
febris continua#anhaltendes Fieber, das ohne fieberfreie Zeit gleichmäßig hoch bleibt; kein bestimmtes Leiden, sondern ein Verlauf, etwa bei Typhus oder Lungenentzündung (lat.)#Krankheit#continued fever, staying evenly high without a fever-free interval; not a particular disease but a course, e.g. in typhoid or pneumonia (Latin)
febris flava#Gelbfieber (lat.)#Krankheit#yellow fever (Latin)
febris gastrica#gastrisches Fieber: fieberhafte Magen-Darm-Erkrankung, oft ein leichterer Typhus (lat.)#Krankheit#gastric fever: a feverish stomach and bowel illness, often a milder typhoid (Latin)
febris hectica#zehrendes Fieber, meist Tuberkulose (lat.)#Krankheit#hectic fever, mostly tuberculosis (Latin)
febris hungarica#ungarisches Fieber: Fleckfieber, Flecktyphus (lat.)#Krankheit#Hungarian fever: epidemic typhus (Latin)
febris intermittens#Wechselfieber, Malaria (lat.)#Krankheit#intermittent fever, malaria (Latin)
febris lactea#Milchfieber (lat.)#Krankheit#milk fever (Latin)
febris lenta#schleichendes Fieber, Zehrfieber (meist Tuberkulose) (lat.)#Krankheit#slow fever, wasting fever (mostly tuberculosis) (Latin)
febris maligna#bösartiges Fieber: meist Fleckfieber oder Typhus (lat.)#Krankheit#malignant fever: mostly typhus (Latin)
febris miliaris#Frieselfieber, Fieber mit Bläschenausschlag; manche medizinischen Wörterbücher setzen es mit dem Schweißfriesel oder Englischen Schweiß gleich (lat.)#Krankheit#miliary fever, fever with a blistering rash; some medical dictionaries equate it with sweating sickness (Latin)
febris nervosa#Nervenfieber (lat.)#Krankheit#nervous fever (Latin)
febris petechialis#Fleckfieber (lat.)#Krankheit#spotted fever, typhus (Latin)
febris puerperalis#Kindbettfieber (lat.)#Krankheit#puerperal fever (Latin)
febris putrida#Faulfieber (lat.)#Krankheit#putrid fever (Latin)
febris quartana#Quartanfieber, Wechselfieber mit einem Anfall alle 72 Stunden (am 1., 4., 7. Tag gezählt), heute Malaria quartana (Erreger Plasmodium malariae) (lat.)#Krankheit#quartan fever, ague with a fit every 72 hours (counted as days 1, 4, 7), today quartan malaria (Plasmodium malariae) (Latin)
febris quotidiana#tägliches Fieber: Wechselfieber mit einem Anfall an jedem Tag; meist als Form der Malaria gedeutet (lat.)#Krankheit#quotidian fever: ague with a fit every day; mostly taken as a form of malaria (Latin)
febris recurrens#Rückfallfieber (lat.)#Krankheit#relapsing fever (Latin)
febris remittens#nachlassendes Fieber, das schwankt, aber nicht ganz verschwindet; ein Verlauf, kein bestimmtes Leiden (lat.)#Krankheit#remittent fever, rising and falling but never quite gone; a course rather than a particular disease (Latin)
febris rheumatica#rheumatisches Fieber (lat.)#Krankheit#rheumatic fever (Latin)
febris tertiana#Tertianfieber, Wechselfieber mit einem Anfall alle 48 Stunden (am 1., 3., 5. Tag gezählt), heute Malaria tertiana (Erreger Plasmodium vivax oder ovale); nicht das heutige „Dreitagefieber“ der Kleinkinder (lat.)#Krankheit#tertian fever, ague with a fit every 48 hours (counted as days 1, 3, 5), today tertian malaria (Plasmodium vivax or ovale); not the childhood roseola now called "Dreitagefieber" in German (Latin)
febris typhoidea#Unterleibstyphus (lat.)#Krankheit#typhoid fever (Latin)
Februarii#des Februar, im Februar (lat.)#Datierung#of February (Latin)
Fehlgeburt#vorzeitiges Ende einer Schwangerschaft, bei dem das Kind nicht lebensfähig ist; heute rechtlich unter 500 Gramm; lat. abortus#Allgemein#miscarriage, the early end of a pregnancy with a child unable to live; today in German law below 500 grams; Latin abortus
Feilenhauer#hieb mit Meißel und Hammer die Zähne in Feilen und Raspeln; heute Werkzeugmechaniker#Beruf#cut the teeth of files and rasps with chisel and hammer; today toolmaker
Feldhüter#bewacht Felder und Fluren#Beruf#field warden
Feldmark#Ackerflur einer Gemeinde#Land und Abgaben#fields of a village
Feldmesser#Landvermesser#Beruf#land surveyor
Feldscher#Wundarzt beim Militär#Beruf#army surgeon
Feldscherer#Wundarzt beim Militär#Beruf#army surgeon
Feldwebel#Unteroffizier einer Kompanie#Beruf#sergeant
Felicis et Adaucti#Heiligentag Felix und Adauctus, 30. August#Datierung#feast of St Felix and Adauctus, 30 August
Felicis et Regulae#Heiligentag Felix und Regula, 11. September (Zürich)#Datierung#feast of St Felix and Regula, 11 September (Zurich)
Felicis in Pincis#Heiligentag Felix in Pincis, 14. Januar#Datierung#feast of St Felix in Pincis, 14 January
fere#fast, beinahe#Latein#almost, nearly
feretrum#Totenbahre (lat.)#Latein#bier (Latin)
feria#Wochentag; kirchlich: Werktag (lat.)#Datierung#weekday; in church use: a day that is not a feast (Latin)
feria quarta#Mittwoch (lat.)#Datierung#Wednesday (Latin)
feria quinta#Donnerstag (lat.)#Datierung#Thursday (Latin)
feria secunda#Montag (lat.)#Datierung#Monday (Latin)
feria sexta#Freitag (lat.)#Datierung#Friday (Latin)
feria tertia#Dienstag (lat.)#Datierung#Tuesday (Latin)
Fertigung#gerichtliche Beurkundung eines Grundstückskaufs (süddeutsch, schweizerisch)#Land und Abgaben#judicial recording of a land sale (South German, Swiss)
festum#Fest, Feiertag (lat.)#Datierung#feast, holy day (Latin)
Festungshaft#Haftstrafe auf einer Festung, oft mit Schanzarbeit#Recht#imprisonment in a fortress, often with labour on the works
feudum#Lehen (mittellateinisch) (lat.)#Land und Abgaben#fief (Medieval Latin) (Latin)
Feuerstättenverzeichnis#Verzeichnis der Haushalte (Feuerstellen) für die Steuer#Land und Abgaben#hearth tax list
Feuerstelle#Herd; als Zähleinheit: ein Haushalt#Allgemein#hearth; counted: a household
Fideikommiss#unveräußerliches und unteilbares Familienvermögen, meist Grundbesitz#Recht#entailed family estate, inalienable and indivisible
fidejussor#Bürge; in Taufeinträgen: Pate#Latein#surety; in baptism entries: godparent
fidicen#Saitenspieler, Geiger, Spielmann (lat.)#Beruf#string player, fiddler, minstrel (Latin)
figulus#Töpfer, Hafner: formte und brannte Geschirr und Ofenkacheln aus Ton (lat.)#Beruf#potter, who shaped and fired vessels and stove tiles from clay (Latin)
fil.#filius, filia: Sohn, Tochter (lat.)#Abkürzung#son, daughter (Latin)
filatrix#Spinnerin (mittellateinisch, von filum: Faden) (lat.)#Beruf#spinner, woman (Medieval Latin, from filum: thread) (Latin)
filia#Tochter#Latein#daughter
filia illegitima#uneheliche Tochter#Latein#illegitimate daughter
filia legitima#eheliche Tochter#Latein#legitimate daughter
filia naturalis#leibliche Tochter; allein gebraucht meist: uneheliche Tochter#Latein#natural daughter; used alone usually: illegitimate daughter
filiae#der Tochter (Genitiv); Töchter (Mehrzahl)#Latein#of the daughter; daughters
Filiale#Tochtergemeinde ohne eigenen Pfarrer, von der Mutterkirche versorgt#Kirche#daughter congregation without its own pastor, served from the mother church
filialis#Filial-, zu einer Tochterkirche gehörig#Latein#belonging to a daughter church
filiaster#Stiefsohn (mittellateinisch) (lat.)#Latein#stepson (Medieval Latin) (Latin)
filiastra#Stieftochter (mittellateinisch) (lat.)#Latein#stepdaughter (Medieval Latin) (Latin)
filii#des Sohnes (Genitiv); Söhne, Kinder (Mehrzahl)#Latein#of the son; sons, children
filiola#Töchterchen; auch Patentochter#Latein#little daughter; also goddaughter
filiolus#Söhnchen; auch Patensohn#Latein#little son; also godson
filius#Sohn#Latein#son
filius adoptivus#Adoptivsohn, angenommener Sohn#Latein#adopted son
filius illegitimus#unehelicher Sohn#Latein#illegitimate son
filius legitimus#ehelicher Sohn#Latein#legitimate son
filius naturalis#leiblicher Sohn; allein gebraucht meist: unehelicher Sohn#Latein#natural son; used alone usually: illegitimate son
Findelkind#ausgesetztes und gefundenes Kind#Verwandtschaft#foundling
Findling#Findelkind#Verwandtschaft#foundling
Fingerwurm#eitrige Entzündung am Finger (Panaritium, Umlauf)#Krankheit#whitlow, purulent inflammation of a finger
Firmling#junger Christ, der gefirmt wird#Kirche#candidate for confirmation
Firmpate#Pate bei der Firmung#Kirche#sponsor at confirmation
Firmung#Sakrament der Stärkung im Glauben (katholisch)#Kirche#confirmation (Catholic)
Fischereigerechtigkeit#Recht, in einem Gewässer zu fischen, oft an ein Gut gebunden oder verpachtet#Land und Abgaben#fishing right in a water, often tied to a holding or leased
Fistel#röhrenförmiges Geschwür#Krankheit#fistula
fistulator#Pfeifer (von fistula: Rohrpfeife) (lat.)#Beruf#piper (from fistula: reed pipe) (Latin)
fl.#Gulden (von florenus)#Abkürzung#guilder, florin
fl. CM#Gulden Konventionsmünze (nach dem Konventionsfuß von 1753)#Abkürzung#guilder in convention coin (of the 1753 standard)
fl. ö. W.#Gulden österreichischer Währung (seit 1857/58)#Abkürzung#guilder of Austrian currency (from 1857/58)
fl. rh.#Gulden rheinisch#Abkürzung#Rhenish guilder
fl. WW#Gulden Wiener Währung (österreichisches Papiergeld nach 1811)#Abkürzung#guilder Vienna currency (Austrian paper money after 1811)
Flaschner#Klempner (schwäbisch)#Beruf#tinsmith (Swabian)
Flechte#Hautausschlag verschiedener Art: Ekzem, Schuppenflechte oder Pilzbefall#Krankheit#skin eruption of various kinds: eczema, psoriasis or fungal infection
Fleckfieber#Flecktyphus, durch Läuse übertragen#Krankheit#typhus fever, spread by lice
Flecktyphus#Fleckfieber (Typhus exanthematicus)#Krankheit#epidemic typhus
Fleischbeschauer#prüfte geschlachtetes Vieh auf Krankheiten#Beruf#meat inspector
Fleischer#Metzger, Schlachter#Beruf#butcher
Fleischhacker#Metzger (österreichisch)#Beruf#butcher (Austrian)
Fleischhauer#Metzger (österreichisch, westdeutsch)#Beruf#butcher
Flickschuster#Schuster, der nur alte Schuhe ausbessert#Beruf#cobbler
Floréal#Monat des französischen Revolutionskalenders, etwa 20. April bis 19. Mai#Datierung#month of the French Republican calendar, about 20 April to 19 May
florenus#Gulden (von Florenz, wo er zuerst geprägt wurde) (lat.)#Maß und Münze#guilder, florin (from Florence, where it was first struck) (Latin)
Floriani#Florianstag, 4. Mai#Datierung#St Florian, 4 May
Flößer#befördert Holz auf Flüssen in Flößen#Beruf#raftsman
Flur#Feldflur, das landwirtschaftlich genutzte Land einer Gemeinde; auch ein benannter Teil davon#Land und Abgaben#fields of a village; also a named part of them
Flurbuch#Verzeichnis aller Grundstücke einer Gemarkung mit ihren Besitzern#Land und Abgaben#land register of all plots of a parish with their owners
Flurer#Flurhüter, Feldhüter#Beruf#field warden
Flurschütz#Feldhüter: bewacht Felder und Fluren gegen Diebstahl und Schaden#Beruf#field warden
Flurumgang#Prozession um die Felder der Gemeinde mit Segen über die Flur#Kirche#procession round the parish fields blessing them
Flurzwang#Pflicht, die Äcker eines Flurabschnitts gleichzeitig und gleich zu bestellen#Land und Abgaben#compulsory common cropping of a field
Fluss#Katarrh, Schleimfluss<br>auch: rheumatische Schmerzen (Gliederfluss)#Krankheit#rheum, catarrh; also rheumatic pains
focus#Herd, Feuerstelle; in Listen der Haushalt als Zähleinheit (lat.)#Latein#hearth; in lists the household as a unit (Latin)
fodinarius#Bergmann, Grubenarbeiter (von fodina: Grube, Bergwerk) (lat.)#Beruf#miner, pit worker (from fodina: pit, mine) (Latin)
folio#auf Blatt (folio 12: Blatt 12) (lat.)#Latein#on leaf (folio 12: leaf 12) (Latin)
fons#Quelle, Brunnen; in Kirchenbüchern der Taufbrunnen#Latein#spring, well; in parish registers the baptismal font
fons baptismalis#Taufstein, Taufbrunnen (lat.)#Latein#baptismal font (Latin)
forestarius#Förster, Forstknecht, herrschaftlicher Waldhüter (mittellateinisch, von foresta: Bannwald) (lat.)#Beruf#forester, a lord's forest warden (Medieval Latin, from foresta: preserved forest) (Latin)
fornicarius#Unzüchtiger, Vater eines unehelichen Kindes#Latein#fornicator, father of an illegitimate child
fornicatio#Unzucht, außerehelicher Beischlaf#Latein#fornication
Fornikation#außerehelicher Beischlaf, Unzucht#Recht#fornication
Fornikationsstrafe#Strafe für Unzucht, besonders für voreheliche Schwangerschaft (Geld- oder Kirchenstrafe)#Recht#penalty for fornication, especially for pregnancy before marriage (fine or church penance)
Förster#Aufseher eines Waldes#Beruf#forester
Forsthafer#Abgabe in Hafer für Holz- und Weiderechte im herrschaftlichen Wald#Land und Abgaben#oats due for wood and pasture rights in the lord's forest
fossor#Totengräber (von fodere: graben) (lat.)#Beruf#gravedigger (from fodere: to dig) (Latin)
Fr.#Frau<br>auch: Frater, Ordensbruder#Abkürzung#Mrs; also: Brother (member of an order)
Fragner#Kleinhändler mit Lebensmitteln (bayerisch, österreichisch)#Beruf#grocer (Bavarian, Austrian)
Frais#Krämpfe bei Kindern#Krankheit#convulsions in children
Fraisen#Krämpfe, besonders bei Säuglingen und Kleinkindern (bayerisch, österreichisch)#Krankheit#convulsions, especially in infants (Bavarian, Austrian)
Francisci#Franziskustag, 4. Oktober#Datierung#St Francis, 4 October
Franziszeischer Kataster#österreichischer Grundsteuerkataster mit Parzellenkarten, 1817 bis 1861 angelegt#Land und Abgaben#Austrian land-tax cadastre with parcel maps, made 1817 to 1861
Franzosen#Syphilis#Krankheit#the French disease, syphilis
Franzosenkrankheit#Syphilis#Krankheit#the French disease, syphilis
Frater#Ordensbruder, meist noch ohne Priesterweihe#Kirche#brother of an order, mostly not yet ordained
frater#Bruder#Latein#brother
frater consanguineus#Halbbruder von demselben Vater#Latein#half-brother by the same father
frater germanus#leiblicher Bruder (von denselben Eltern)#Latein#full brother (same parents)
frater uterinus#Halbbruder von derselben Mutter#Latein#half-brother by the same mother
fratres#Brüder; auch Geschwister#Latein#brothers; also siblings
fratris#des Bruders (Genitiv)#Latein#of the brother
Frauenzimmer#Frau, weibliche Person (ohne abwertenden Sinn)#Allgemein#woman (not derogatory)
Freibauer#Bauer ohne grundherrliche Bindung#Stand#free farmer
Freibrief#Urkunde über die Freilassung aus der Leibeigenschaft oder über ein Vorrecht#Recht#charter of release from serfdom or of a privilege
Freifrau#Ehefrau eines Freiherrn, Baronin#Stand#baroness
Freiherr#Adelstitel zwischen Ritter und Graf, Baron#Stand#baron
Freihof#Hof, der von Abgaben und Diensten befreit ist#Land und Abgaben#farm exempt from dues and services
Freiin#unverheiratete Tochter eines Freiherrn#Stand#unmarried daughter of a baron
Freilassung#Entlassung aus der Leibeigenschaft#Recht#manumission, release from serfdom
Freimann#Scharfrichter, Henker (süddeutsch)#Beruf#executioner (South German)
Freimeister#Handwerksmeister außerhalb der Zunft, vom Landesherrn zugelassen#Stand#master craftsman outside the guild, licensed by the ruler
Freisasse#freier Bauer auf eigenem, nicht grundherrlich gebundenem Gut#Stand#free peasant on his own land, not bound to a manor
Freistatt#Asyl: Ort, an dem ein Verfolgter vor der Blutrache oder dem Zugriff sicher war (Freiung)#Recht#sanctuary where a fugitive was safe from vengeance or arrest
Freistift#bayerisch-österreichische Leiheform: Leihe auf Widerruf oder auf kurze Zeit, bei der die Herrschaft den Grundholden abstiften konnte (schwächste Leiheform, vom Hochmittelalter an zunehmend durch Leibrecht und Erbrecht abgelöst)#Land und Abgaben#Bavarian-Austrian tenure at will or for a short term, under which the lord could remove the tenant (the weakest tenure, increasingly replaced by life and hereditary tenure from the high Middle Ages)
Freithof#Friedhof (süddeutsch, österreichisch)#Kirche#cemetery (South German, Austrian)
Fremder#Nicht-Einheimischer, Zugezogener oder Durchreisender#Allgemein#stranger, newcomer or traveller
fressende Flechte#Hauttuberkulose (Lupus vulgaris)#Krankheit#tuberculosis of the skin (lupus vulgaris)
Freund#Freund<br>älter: Verwandter#Verwandtschaft#friend; older: relative
Freundschaft#Freundschaft<br>älter: Verwandtschaft, die Verwandten#Verwandtschaft#friendship; older: kinship, the relatives
Fridolini#Heiligentag Fridolin, 6. März (Säckingen, Bistum Konstanz)#Datierung#feast of St Fridolin, 6 March (Säckingen, diocese of Konstanz)
Friedrichsdor#preußische Goldmünze zu 5 Talern#Maß und Münze#friedrich d'or, Prussian gold coin of 5 thalers
Friesel#fieberhafte Krankheit mit kleinen Bläschen auf der Haut#Krankheit#miliary fever, fever with small blisters on the skin
Frieselfieber#Friesel: Fieber mit Bläschenausschlag#Krankheit#miliary fever
frigore#vor Kälte: erfroren (lat.)#Latein#of cold: frozen to death (Latin)
Frimaire#Monat des französischen Revolutionskalenders, etwa 21. November bis 20. Dezember#Datierung#month of the French Republican calendar, about 21 November to 20 December
Fron#Dienst, den Untertanen dem Herrn unentgeltlich leisten müssen#Land und Abgaben#corvée, unpaid labour owed to the lord
Fronbote#Gerichtsbote#Beruf#court messenger
Frondienst#Fron: unentgeltliche Arbeit für den Herrn#Land und Abgaben#corvée, labour service
Fronfasten#Quatember#Datierung#Ember days
Fronhof#Herrenhof, Mittelpunkt einer Grundherrschaft#Land und Abgaben#manor farm, centre of a seigneury
Fronleichnam#Fest des Leibes Christi, Donnerstag nach Trinitatis#Datierung#Corpus Christi, Thursday after Trinity Sunday
Fronvogt#Aufseher über die Frondienste der Bauern auf einem Gut#Beruf#overseer of the peasants' labour services on an estate
Frucht#Getreide; Ertrag#Land und Abgaben#grain, corn; yield
Fructidor#Monat des französischen Revolutionskalenders, etwa 18. August bis 16. September#Datierung#month of the French Republican calendar, about 18 August to 16 September
Frühmesser#Priester, der die Frühmesse liest (Inhaber einer Frühmesspfründe)#Kirche#priest holding the early-mass benefice
Fuder#großes Weinmaß, meist um 1.000 Liter, regional verschieden<br>allgemein auch: eine Wagenladung (Heu, Holz, Mist)#Maß und Münze#tun, large wine measure of about 1,000 litres by region; generally also: a cartload (hay, wood, dung)
Fuhrknecht#Knecht, der die Pferde und Fuhren eines Hofes oder Fuhrmanns besorgte#Beruf#carter's man, who handled the horses and loads of a farm or carrier
Fuhrmann#befördert Güter oder Personen mit Pferd und Wagen#Beruf#carter, carrier
fullo#Walker: verdichtete Wolltuch in der Walkmühle (lat.)#Beruf#fuller, who thickened woollen cloth in the fulling mill (Latin)
fulmine ictus#vom Blitz getroffen#Latein#struck by lightning
fundus#Grundstück, Grund und Boden (lat.)#Land und Abgaben#plot of land, real estate (Latin)
funus#Leichenbegängnis, Begräbnis; auch der Leichnam#Latein#funeral; also the corpse
fürsichtig#umsichtig (Ehrenbeiwort für Ratsherren und Bürger)#Stand#prudent (honorific of councillors and burghers)
fürstl.#fürstlich#Abkürzung#princely
furunculus#Furunkel (lat.)#Krankheit#boil (Latin)
Furunkel#eitrige Entzündung eines Haarbalgs (Blutschwär)#Krankheit#boil, furuncle
Füsilier#Fußsoldat mit Steinschlossgewehr#Beruf#fusilier
fusor campanarum#Glockengießer: goss Kirchenglocken aus Bronze (lat.)#Beruf#bell-founder, who cast church bells in bronze (Latin)
Fuß#Längenmaß, regional etwa 25 bis 34 cm, meist in 12 Zoll geteilt#Maß und Münze#foot, by region about 25 to 34 cm, mostly divided into 12 inches
Gähtaufe#Nottaufe#Kirche#emergency baptism
Gallenfieber#Fieber mit Erbrechen von Galle und Gelbfärbung#Krankheit#bilious fever
Galli#Gallustag, 16. Oktober; auch Zinstermin#Datierung#St Gall, 16 October; also a term day
Gangolfi#Heiligentag Gangolf, 11. Mai#Datierung#feast of St Gangolf, 11 May
gangraena#Brand, Wundbrand (lat.)#Krankheit#gangrene (Latin)
gangraena senilis#Altersbrand (lat.)#Krankheit#senile gangrene (Latin)
Gänsehirt#trieb die Gänse des Dorfes täglich auf Anger, Bachufer und Stoppelfelder und hütete sie, oft ein Kind, Alter oder eine arme Frau im Dienst der Gemeinde; heute ohne Entsprechung#Beruf#drove the village geese daily to the green, the brook and the stubble fields and watched them, often a child, an old man or a poor woman employed by the village; no present-day equivalent
Gant#Zwangsversteigerung, Konkurs (süddeutsch, schweizerisch); vergantet: in Konkurs geraten#Recht#forced auction, bankruptcy (South German, Swiss); vergantet: bankrupted
ganzer Hof#volles Bauerngut, Maßeinheit des Hoffußes (in Altbayern etwa 50 bis 60 Joch oder Tagwerk Acker und Wiesen); sein Inhaber hieß Bauer oder Maier#Land und Abgaben#whole farm, the unit of the Bavarian Hoffuß (roughly 50 to 60 Joch or Tagwerk of field and meadow); its holder was called Bauer or Maier
Gärtner#Gärtner<br>in Schlesien und Sachsen: Besitzer einer kleinen Stelle mit Haus und Garten, zu Diensten auf dem Gut verpflichtet#Stand#gardener; in Silesia and Saxony: smallholder with house and garden, owing labour to the estate
gastrisches Fieber#Fieber mit Magen- und Darmbeschwerden: oft Typhus oder Magen-Darm-Infektion#Krankheit#gastric fever: often typhoid or gastrointestinal infection
gastritis#Magenschleimhautentzündung (lat.)#Krankheit#inflammation of the stomach lining (Latin)
Gastwirt#Inhaber eines Gasthauses#Beruf#innkeeper
Gaudete#dritter Adventssonntag#Datierung#third Sunday of Advent
geb.#geboren; geborene (vor dem Geburtsnamen einer Frau)#Abkürzung#born; née (before a woman's maiden name)
Gebärmutterentzündung#Entzündung der Gebärmutter, meist Kindbettfieber#Krankheit#inflammation of the womb, mostly puerperal fever
Gebrüder#Brüder; auch Geschwister gemeinsam#Verwandtschaft#brothers; also siblings together
Geburtsbrief#Bescheinigung ehelicher und ehrlicher Geburt, z. B. für die Aufnahme in eine Zunft#Recht#certificate of legitimate, honourable birth, e.g. for guild admission
gedacht#erwähnt (z. B. „gedachter Hans“: der erwähnte Hans)#Allgemein#mentioned (e.g. "gedachter Hans": the said Hans)
Gefälle#Abgaben, Einkünfte (Zinsen, Zehnten, Gebühren)#Land und Abgaben#dues, revenues (rents, tithes, fees)
Gefreiter#Soldat mit erstem Dienstgrad, vom Wachestehen befreit#Beruf#lance corporal
Gehirnentzündung#Gehirn- oder Hirnhautentzündung#Krankheit#brain fever
Gehirnerweichung#progressive Paralyse: Spätfolge der Syphilis mit Lähmung und Geistesverfall; auch Hirninfarkt#Krankheit#softening of the brain: general paresis, late syphilis with paralysis and dementia; also cerebral infarction
Gehirnschlag#Schlaganfall#Krankheit#stroke
Gehirnwassersucht#Hirnwassersucht: Hydrozephalus, bei Kindern oft tuberkulöse Hirnhautentzündung#Krankheit#water on the brain: hydrocephalus, in children often tuberculous meningitis
Gelbfieber#durch Mücken übertragene Virusinfektion der Tropen mit Gelbsucht#Krankheit#yellow fever, mosquito-borne tropical virus infection with jaundice
Gelbgießer#gießt Waren aus Messing#Beruf#brass founder
Gelbsucht#Gelbfärbung von Haut und Augen bei Leber- oder Gallenleiden#Krankheit#jaundice
Gemahl#Ehemann (gehobene Sprache)#Verwandtschaft#husband, consort
Gemahlin#Ehefrau (gehobene Sprache)#Verwandtschaft#wife, consort
Gemarkung#Gebiet einer Gemeinde#Land und Abgaben#area of a municipality, parish bounds
Gemeindediener#Diener der Gemeinde, Ausrufer#Beruf#parish or village servant, crier
Gemeinheit#Gemeindeland, Allmende (norddeutsch)#Land und Abgaben#common land (North German)
Gemeinheitsteilung#Aufteilung des Gemeindelands unter die Berechtigten#Land und Abgaben#division of common land among those entitled
Gemeinsmann#stimmberechtigtes Mitglied einer Gemeinde#Stand#voting member of a community
gemella#Zwilling (Mädchen)#Latein#twin (girl)
gemelli#Zwillinge#Latein#twins
gemellus#Zwilling (Knabe)#Latein#twin (boy)
gemessene Fron#Frondienst in festgelegtem Umfang#Land und Abgaben#fixed labour service
gemini#Zwillinge#Latein#twins
genannt#mit Beinamen oder Hausnamen (z. B. Schulte genannt Meier)#Allgemein#called, alias (e.g. Schulte called Meier)
genealogia#Geschlechterfolge, Stammbaum (lat.)#Latein#genealogy, pedigree (Latin)
gener#Schwiegersohn#Latein#son-in-law
Generalsuperintendent#leitender Geistlicher einer evangelischen Landeskirche oder Provinz über den Superintendenten#Kirche#general superintendent, senior Protestant cleric of a territory or province above the superintendents
Generalvikar#Stellvertreter des Bischofs in der Verwaltung der Diözese#Kirche#vicar general, the bishop's deputy in governing the diocese
generosus#hochgeboren, von edler Geburt (Titel für Adelige)#Latein#well-born (title of nobles)
Genickstarre#epidemische Hirnhautentzündung (Meningokokken-Meningitis)#Krankheit#cerebrospinal fever: meningococcal meningitis
genita#gezeugt, geboren (weiblich)#Latein#begotten, born (feminine)
genitor#Erzeuger, leiblicher Vater#Latein#begetter, natural father
genitrix#Gebärerin, leibliche Mutter#Latein#natural mother
genitus#gezeugt, geboren (männlich)#Latein#begotten, born (masculine)
gens#Geschlecht, Sippe#Latein#clan, lineage
Geometer#Landvermesser#Beruf#surveyor
Georgii#Georgstag, 23. April (regional 24. April); auch Zinstermin#Datierung#St George, 23 April (in some regions 24 April); also a term day
Gerade#Frauengut: Kleider, Schmuck, Hausrat und Leinen einer Frau, die nach altem Recht an die nächste weibliche Verwandte fielen#Recht#a woman's clothes, jewellery, household goods and linen, which by old law went to her nearest female kinswoman
Gerber#machte aus Tierhäuten Leder: entfleischte sie am Schabebaum, enthaarte sie im Kalkäscher und gerbte sie, als Loh- oder Rotgerber mit Eichenrinde monatelang in Lohgruben (schweres Leder für Sohlen und Sättel), als Weißgerber mit Alaun (feines, helles Leder), als Sämischgerber mit Tran; wegen Wasserbedarf und Gestank am Fluss und am Stadtrand angesiedelt#Beruf#tanner, who made leather from hides: scraped them on the beam, removed the hair in lime pits and tanned them, as a bark tanner with oak bark for months in tan pits (heavy leather for soles and saddles), as a tawer with alum (fine pale leather), as a chamois tanner with fish oil; because of the water needed and the stench settled by rivers and at the edge of town
Gerechtigkeit#Recht, Nutzungsrecht, Befugnis (z. B. Brau- oder Schankgerechtigkeit)#Land und Abgaben#right, privilege (e.g. right to brew or to sell drink)
Gerechtsame#Recht, Vorrecht, Nutzungsrecht#Land und Abgaben#right, privilege
Gereonis#Heiligentag Gereon, 10. Oktober (Köln)#Datierung#feast of St Gereon, 10 October (Cologne)
Gerichtsbuch#Buch eines Gerichts mit Urteilen, Käufen und Verträgen#Recht#court book of judgements, sales and contracts
Gerichtsdiener#Diener und Bote eines Gerichts, der Ladungen überbrachte und Gefangene bewachte#Beruf#court usher and messenger who served summonses and guarded prisoners
Gerichtsschreiber#Schreiber eines Gerichts#Beruf#court clerk
Gerichtsverwandter#Mitglied eines Gerichts, Schöffe#Beruf#member of a court, lay judge
Germani#Heiligentag Germanus, 31. Juli#Datierung#feast of St Germanus, 31 July
germanus#leiblich, vollbürtig (von Geschwistern); auch: deutsch#Latein#full (of siblings); also: German
Germinal#Monat des französischen Revolutionskalenders, etwa 21. März bis 19. April#Datierung#month of the French Republican calendar, about 21 March to 19 April
Gertrudis#Gertrudentag, 17. März#Datierung#St Gertrude, 17 March
gerula#Kinderwärterin, Kindsmagd; eigentlich Trägerin (von gerere: tragen) (lat.)#Beruf#nursemaid; literally carrier (from gerere: to carry) (Latin)
Gervasii et Protasii#Heiligentag Gervasius und Protasius, 19. Juni#Datierung#feast of St Gervasius and Protasius, 19 June
Geschlecht#Familie, Abstammungslinie; auch Geschlecht (männlich, weiblich)#Verwandtschaft#family, lineage; also sex
Geschlechtsvormund#Vormund einer Frau (Frauen brauchten für Rechtsgeschäfte einen männlichen Beistand)#Recht#guardian of a woman (women needed a male guardian for legal acts)
Geschwister#Brüder und Schwestern#Verwandtschaft#siblings
Geschwisterkind#Kind eines Geschwisters der Eltern: Cousin, Cousine#Verwandtschaft#child of a parent's sibling: first cousin
Geschworener#vereidigtes Mitglied eines Dorf- oder Stadtgerichts oder Gemeindeausschusses (Schöffe, Gemeinderat)#Beruf#sworn member of a village or town court or council (juror, councillor)
Geschwulst#Schwellung, Tumor#Krankheit#swelling, tumour
Geschwür#eiternde Wunde, Ulkus#Krankheit#ulcer, abscess
Geselle#Handwerker nach der Lehre, der bei einem Meister arbeitet#Stand#journeyman
Gesichtsrose#Rose im Gesicht: Erysipel, Hautinfektion durch Streptokokken#Krankheit#erysipelas of the face, a streptococcal skin infection
Gesinde#Knechte und Mägde eines Hauses oder Hofes#Beruf#household servants, farmhands and maids
Gesindeordnung#obrigkeitliche Ordnung über Rechte und Pflichten von Knechten, Mägden und Dienstherren#Recht#servants' ordinance
Gesindezwang#Pflicht der Untertanenkinder, einige Jahre auf dem Hof der Herrschaft zu dienen#Recht#compulsory service of the subjects' children on the lord's estate
Gespons#Ehegatte, Ehegattin; auch Braut oder Bräutigam#Verwandtschaft#spouse; also bride or bridegroom
gest.#gestorben#Abkürzung#died
gestreng#Ehrenbeiwort für Adelige und hohe Beamte#Stand#honorific of nobles and high officials
get.#getauft#Abkürzung#baptized
Gev.#Gevatter, Gevatterin: Pate, Patin#Abkürzung#godparent
Gevatter#Taufpate<br>auch: die Eltern und Paten eines Kindes untereinander; allgemein Freund, Nachbar#Verwandtschaft#godfather; also: the parents and godparents of a child to each other; generally friend, neighbour
Gevatterbrief#Brief, mit dem ein Pate zur Taufe gebeten wurde, oder Patenbrief mit dem Geschenk#Allgemein#letter asking someone to stand godparent, or the godparent's letter with the gift
Gevatterin#Taufpatin; auch Anrede unter Paten und Eltern#Verwandtschaft#godmother; also form of address between godparents and parents
Gevatterschaft#Patenschaft; die Paten eines Kindes#Verwandtschaft#godparenthood; the godparents of a child
gew.#gewesen, gewesener: ehemalig; verstorben#Abkürzung#former; the late
Gewächs#Geschwulst, Tumor#Krankheit#growth, tumour
Gewähr#Besitzrecht an einem Grundstück; Gewährbuch: österreichisches Grundbuch älterer Zeit#Land und Abgaben#seisin, right of possession of land; Gewährbuch: older Austrian land register
Gewandfall#Todfallabgabe beim Tod einer Frau: ihr bestes Kleid an den Leibherrn#Land und Abgaben#death due at a woman's death: her best garment to the lord
Gewann#Flurstück aus gleichlaufenden Äckern verschiedener Besitzer#Land und Abgaben#furlong, block of parallel strips held by different owners
Gewanne#Flurstück aus gleichlaufenden Äckern#Land und Abgaben#furlong of parallel strips
gewesen#ehemalig; vor Amt oder Namen oft: verstorben#Allgemein#former; before an office or name often: the late
ggr.#gute Groschen#Abkürzung#good groschen
Gicht#Gelenkleiden<br>in älteren Quellen auch: Krämpfe, Lähmung, Gliederreißen#Krankheit#gout; in older sources also: cramps, palsy, rheumatic pains
Gichter#Krämpfe, besonders bei Kindern (süddeutsch)#Krankheit#convulsions, especially in children (South German)
Gilde#Genossenschaft von Kaufleuten oder Handwerkern#Recht#guild of merchants or craftsmen
Glasbläser#nahm in der Glashütte mit der Glasmacherpfeife glühende Glasmasse aus dem Ofen und blies und formte sie zu Hohl- und Flachglas; die Hütten lagen wegen des Holzbedarfs in Waldgebirgen (Bayerischer Wald, Thüringer Wald, Böhmen); heute Glasmacher, während Glasbläser heute den meint, der Glas vor der Lampe formt#Beruf#took molten glass from the furnace at the glassworks with the blowpipe and blew and shaped it into hollow and flat glass; the works lay in wooded hills because of the wood they needed (Bavarian Forest, Thuringian Forest, Bohemia); today glassmaker, while glassblower now means one who shapes glass at the lamp
Glasmacher#schmolz in der Glashütte aus Quarzsand und Pottasche (aus Holzasche) Glas und blies daraus Gefäße, Fensterglas und Perlen; die Waldglashütten, etwa im Bayerischen Wald und im Böhmerwald seit dem Spätmittelalter, zogen weiter, wenn das Holz ringsum verbraucht war, und hatten eigene Siedlungen mit Holzhauern und Aschenbrennern; heute Glasmacher oder Glasbläser in wenigen Hütten#Beruf#glassmaker, who melted quartz sand and potash (from wood ash) into glass in a glassworks and blew vessels, window glass and beads; the forest glassworks, e.g. in the Bavarian and Bohemian Forests from the late Middle Ages, moved on once the wood around was used up, and had settlements of their own with woodcutters and ash burners
glebae adscriptus#an die Scholle gebunden: leibeigener oder erbuntertäniger Bauer, der sein Gut nicht verlassen durfte (lat.)#Latein#bound to the soil: serf who could not leave his holding (Latin)
Gliederreißen#reißende Schmerzen in Gelenken und Gliedern: Rheumatismus, Gicht#Krankheit#tearing pains in joints and limbs: rheumatism, gout
Gliedersucht#Gliederreißen: Rheumatismus, schmerzende Gelenke und Glieder#Krankheit#rheumatism, aching joints and limbs
Glockengießer#goss Kirchenglocken aus Bronze (meist rund 78 % Kupfer und 22 % Zinn) in Lehmformen, große Glocken bis in die Neuzeit an Ort und Stelle in einer eigens gegrabenen Gussgrube, oft als wandernder Gießer; goss daneben Geschütze, Taufbecken, Mörser und Leuchter; seit dem 13. Jahrhundert weltliches Handwerk, vorher Sache der Klöster; heute Metall- und Glockengießer#Beruf#bell founder, who cast church bells of bronze (mostly about 78 % copper and 22 % tin) in clay moulds, large bells until modern times on the spot in a specially dug casting pit, often as a travelling founder; also cast cannon, fonts, mortars and candlesticks; a lay craft from the 13th century, before that the work of monasteries
Glöckner#läutete die Kirchenglocken zu Gottesdienst, Gebetszeiten, Taufe und Begräbnis und bei Feuer oder Unwetter; oft zugleich Küster oder Totengräber; heute Küster, Mesner#Beruf#rang the church bells for services, hours of prayer, baptisms and funerals and in case of fire or storm; often also sexton or gravedigger; today sexton, sacristan
glores#Schwägerinnen (Mehrzahl von glos)#Latein#sisters-in-law (plural of glos)
glos#Schwägerin; genau die Schwester des Ehemanns (Gegenstück zu levir, dem Bruder des Ehemanns), in Kirchenbüchern oft allgemein für Schwägerin#Latein#sister-in-law; strictly the husband's sister (counterpart of levir, the husband's brother), in church books often any sister-in-law
Gnaden#Anrede für Adelige und hohe Personen (Euer Gnaden)#Allgemein#form of address for nobles and persons of rank (Your Grace)
Gnadenjahr#Jahr (oder Halbjahr), in dem die Witwe und Kinder eines Pfarrers oder Beamten noch die Einkünfte der Stelle bezogen#Recht#year (or half-year) in which the widow and children of a pastor or official still drew the post's income
Göd#Taufpate (bayerisch, österreichisch)#Verwandtschaft#godfather (Bavarian, Austrian)
Godehardi#Heiligentag Godehard, 5. Mai (Bistum Hildesheim)#Datierung#feast of St Godehard, 5 May (diocese of Hildesheim)
Godl#Taufpatin (bayerisch, österreichisch)#Verwandtschaft#godmother (Bavarian, Austrian)
goldene Ader#Hämorrhoiden#Krankheit#piles, haemorrhoids
Goldene Zahl#Stellung eines Jahres im 19-jährigen Mondzyklus (zur Osterrechnung)#Datierung#golden number, year's place in the 19-year lunar cycle (for reckoning Easter)
Goldgulden#Goldmünze des späten Mittelalters und der frühen Neuzeit#Maß und Münze#gold florin of the late Middle Ages and early modern times
Goldschläger#schlug Gold und Silber zu hauchdünnen Blättern für Vergoldungen (Blattgold), ein Zentrum war Nürnberg und Schwabach; heute ebenso Goldschläger#Beruf#beat gold and silver into wafer-thin leaf for gilding, with a centre at Nuremberg and Schwabach; today still goldbeater
gonorrhoea#Tripper (lat.)#Krankheit#gonorrhoea (Latin)
Gordiani et Epimachi#Heiligentag Gordian und Epimachus, 10. Mai#Datierung#feast of St Gordian and Epimachus, 10 May
Gorgonii#Heiligentag Gorgonius, 9. September#Datierung#feast of St Gorgonius, 9 September
Gote#Patin (süddeutsch, schweizerisch)#Verwandtschaft#godmother (South German, Swiss)
Gottesacker#Friedhof#Kirche#God's acre, cemetery
Gotteshauspfleger#Kirchenpfleger: Laie, der das Vermögen der Kirche verwaltete (süddeutsch)#Kirche#churchwarden, layman managing the church's property (South German)
Gotteskasten#Kasse einer evangelischen Gemeinde für die Armen und die Kirche#Kirche#Protestant parish chest for the poor and the church
Götti#Pate (schweizerisch)#Verwandtschaft#godfather (Swiss)
gr.#Groschen#Abkürzung#groschen
gradus#Grad (der Verwandtschaft)#Latein#degree (of kinship)
Graf#Adelstitel über dem Freiherrn#Stand#count
gräfl.#gräflich#Abkürzung#of a count
Gran#kleinstes Apothekergewicht, etwa 0,06 Gramm#Maß und Münze#grain, smallest apothecaries' weight, about 0.06 grams
granarius#Kastner, Verwalter des herrschaftlichen Kornspeichers (von granarium: Kornspeicher) (lat.)#Beruf#keeper of the lord's granary (from granarium: granary) (Latin)
gratis#unentgeltlich, ohne Gebühren#Latein#free of charge
gravida#schwanger#Latein#pregnant
gregorianischer Kalender#1582 eingeführter verbesserter Kalender, 10 Tage (ab 1700 11 Tage) dem julianischen voraus#Datierung#Gregorian calendar introduced in 1582, 10 days (from 1700 11 days) ahead of the Julian
Gregorii#Gregorstag, 12. März#Datierung#St Gregory, 12 March
Greißler#Kleinhändler mit Lebensmitteln (österreichisch)#Beruf#grocer (Austrian)
Grenadier#Fußsoldat (ursprünglich Granatwerfer)#Beruf#grenadier
Grieß#Harngrieß: kleine Harnsteine#Krankheit#gravel: small urinary stones
Grimmen#Leibschmerzen, Kolik#Krankheit#gripes, colic
Grind#Schorf, Hautausschlag, besonders am Kopf#Krankheit#scurf, scabby rash, especially on the head
Grippe#Influenza; früher auch allgemein für fieberhafte Katarrhe#Krankheit#influenza; formerly also for feverish colds in general
Grobschmied#schmiedet grobe Eisenwaren, Hufeisen, Wagenbeschläge#Beruf#blacksmith for heavy work
Gros#zwölf Dutzend, 144 Stück#Maß und Münze#gross, twelve dozen, 144 pieces
Groschen#Silbermünze; in Norddeutschland meist ein Vierundzwanzigstel Taler (in Preußen ab 1821 der Silbergroschen, ein Dreißigstel Taler); 1 Groschen = 12 Pfennig#Maß und Münze#groschen, silver coin; in North Germany mostly a twenty-fourth of a thaler (in Prussia from 1821 the silver groschen, a thirtieth); 1 groschen = 12 pfennig
große Fastnacht#Sonntag Invocavit, 42 Tage vor dem Ostersonntag (alte Fastnacht)#Datierung#great Shrovetide: Invocavit Sunday, 42 days before Easter Sunday
Großeltern#Eltern der Eltern#Verwandtschaft#grandparents
großer Zehnt#Zehnt von Getreide (und meist Wein)#Land und Abgaben#great tithe, on grain (and usually wine)
großjährig#volljährig#Recht#of full age
Großknecht#erster, oberster Knecht auf einem Hof#Beruf#head farmhand
Großmagd#erste, oberste Magd auf einem Hof#Beruf#head maid on a farm
Großmutter#Mutter des Vaters oder der Mutter (alt Ahne, Altmutter)#Verwandtschaft#grandmother
grossus#Groschen (von denarius grossus: dicker Pfennig) (lat.)#Maß und Münze#groschen (from denarius grossus: thick penny) (Latin)
Großvater#Vater des Vaters oder der Mutter (alt Ahn, Ähne, Altvater)#Verwandtschaft#grandfather
Gruft#unterirdische Grabkammer#Kirche#vault, crypt
Grundbuch#amtliches Verzeichnis der Grundstücke, ihrer Eigentümer und Lasten#Recht#land register
Grundherr#Eigentümer von Grund und Boden, den Bauern gegen Abgaben und Dienste bewirtschaften#Stand#landlord, seigneur
Grundherrschaft#Herrschaft über Land und die darauf wirtschaftenden Bauern, die Abgaben leisten#Land und Abgaben#seigneury: lordship over land and the peasants paying dues on it
Grundholde#bäuerlicher Untertan eines Grundherrn, der ein Gut von ihm zu Leihe hatte (bayerisch, österreichisch)#Land und Abgaben#peasant tenant of a lord holding land from him (Bavarian, Austrian)
Grundlasten#Abgaben und Dienste, die auf einem Grundstück liegen#Land und Abgaben#feudal charges on land
Gründonnerstag#Donnerstag vor Ostern#Datierung#Maundy Thursday
Grundzins#jährliche Abgabe an den Grundherrn#Land und Abgaben#ground rent to the lord
Grüner Donnerstag#Gründonnerstag, 3 Tage vor dem Ostersonntag#Datierung#Maundy Thursday, 3 days before Easter Sunday
Grützmacher#stellte Grütze und Graupen aus geschältem Getreide her (Grützner)#Beruf#made groats and pearl barley from hulled grain
Guardian#Oberer eines Franziskaner- oder Kapuzinerklosters#Kirche#guardian, superior of a Franciscan or Capuchin friary
Gulden#ursprünglich Goldmünze; dann Silbermünze und Rechnungseinheit in Süddeutschland und Österreich, 1 Gulden = 60 Kreuzer#Maß und Münze#florin, guilder; first a gold coin, then silver coin and unit of account in South Germany and Austria, 1 gulden = 60 kreuzer
Gulden österreichischer Währung#österreichischer Gulden seit 1857/58, in 100 Neukreuzer geteilt; 1½ Gulden waren 1 Vereinstaler; 1892 durch die Krone abgelöst (2 Kronen für 1 Gulden)#Maß und Münze#Austrian guilder from 1857/58, divided into 100 new kreuzers; 1½ guilders made 1 Vereinstaler; replaced by the krone in 1892 (2 kronen for 1 guilder)
Gulden süddeutscher Währung#Gulden zu 60 Kreuzern in den süddeutschen Staaten 1837 bis 1875; 1¾ Gulden waren 1 Taler#Maß und Münze#South German guilder of 60 kreuzers, 1837 to 1875; 1¾ guilders made 1 thaler
Guldengroschen#große Silbermünze im Wert eines Goldguldens, zuerst 1486 in Tirol, Vorläufer des Talers#Maß und Münze#silver coin worth one gold guilder, first struck in Tyrol in 1486, forerunner of the thaler
Gült#Abgabe, Rente von einem Grundstück (süddeutsch)#Land und Abgaben#rent charge on land (South German)
Gürtler#stellt Gürtel, Schnallen und Metallbeschläge her#Beruf#girdler, maker of buckles and metal fittings
guter Groschen#Groschen zu einem Vierundzwanzigstel Taler#Maß und Münze#good groschen, a twenty-fourth of a thaler
Gütergemeinschaft#gemeinsames Vermögen der Eheleute#Recht#community of property of the spouses
Gütl#kleines Bauerngut (bayerisch, österreichisch); sein Inhaber hieß Gütler#Land und Abgaben#small farm (Bavarian, Austrian); its holder was the Gütler
Gütler#Inhaber eines Gütls, eines kleinen Bauerngutes (nach dem Hoffuß etwa ein Achtel bis Sechzehntel), auf Nebenerwerb angewiesen (bayerisch)#Stand#holder of a small farm (an eighth to a sixteenth in the Hoffuß), dependent on extra work (Bavarian)
Gutsherr#Besitzer eines Gutes mit Herrschaftsrechten über die Bauern#Stand#lord of the manor
Gutsherrschaft#Herrschaft, die ein großes Gut selbst bewirtschaftet, mit Frondiensten der Bauern (vor allem östlich der Elbe)#Land und Abgaben#demesne lordship farming a large estate itself with peasant labour (mainly east of the Elbe)
h. a.#hujus anni: dieses Jahres (lat.)#Abkürzung#of this year (Latin)
h. l.#hujus loci: dieses Ortes, von hier (lat.)#Abkürzung#of this place (Latin)
h. m.#hujus mensis: dieses Monats (lat.)#Abkürzung#of this month (Latin)
habitans#wohnend, wohnhaft (in); habitans in: wohnhaft in#Latein#living, residing (in)
Häcker#Weinbauer (fränkisch)#Beruf#vine grower (Franconian)
haematemesis#Blutbrechen (lat.)#Krankheit#vomiting of blood (Latin)
haemoptysis#Bluthusten, Blutsturz (lat.)#Krankheit#spitting of blood (Latin)
haemorrhagia#Blutung, Blutsturz (lat.)#Krankheit#haemorrhage (Latin)
haereditas#Erbschaft, Erbe#Latein#inheritance
haeres#Erbe#Latein#heir
haereticus#Ketzer, Andersgläubiger#Latein#heretic
Häfner#Töpfer; Ofensetzer (süddeutsch)#Beruf#potter; stove fitter (South German)
Hafner#Töpfer; Ofensetzer (süddeutsch, österreichisch)#Beruf#potter; stove fitter (South German, Austrian)
Hagestolz#Mann, der aus freien Stücken bis ins Alter ledig blieb, „eingefleischter“ Junggeselle; im Recht meist ab 50 Jahren (im Odenwald schon früher); nach dem Hagestolzenrecht, das es etwa in der Pfalz, am Oberrhein, in Württemberg, Hannover und Braunschweig (dort bis 1730) gab, fiel sein selbst erworbenes Gut an den Landes- oder Gutsherrn<br>ursprünglich (althochdeutsch hagustalt): Inhaber eines kleinen umhegten Nebenguts, meist ein nicht erbender jüngerer Sohn, der keine Familie ernähren konnte#Stand#confirmed bachelor who stayed single into old age by choice; in law usually from the age of 50; under the bachelor's escheat (Hagestolzenrecht), found e.g. in the Palatinate, on the Upper Rhine, in Württemberg, Hanover and Brunswick (there until 1730), his acquired property fell to the lord; originally (Old High German hagustalt) the holder of a small enclosed side plot, usually a younger son without inheritance who could not support a family
Halbbauer#Besitzer eines halben Bauernhofes (einer halben Hufe)#Stand#half-farmer holding half a hide
Halbbruder#Bruder mit nur einem gemeinsamen Elternteil#Verwandtschaft#half-brother
halbbürtig#mit nur einem gemeinsamen Elternteil (von Geschwistern)#Verwandtschaft#of the half blood (of siblings)
Halbhof#halber Hof nach dem Hoffuß, in Bayern meist Hube genannt; sein Inhaber hieß Huber oder Halbbauer#Land und Abgaben#half farm in the Hoffuß, in Bavaria mostly called Hube; its holder was the Huber or half-peasant
Halbhüfner#Besitzer einer halben Hufe#Stand#holder of half a hide
Halbschwester#Schwester mit nur einem gemeinsamen Elternteil#Verwandtschaft#half-sister
Halbspänner#Bauer mit halbem Gespann, kleinerer Bauer (niedersächsisch)#Stand#farmer with half a team, smaller farmer (Lower Saxon)
Halbwaise#Kind, dessen Vater oder Mutter gestorben ist#Verwandtschaft#half-orphan
Halsbräune#Diphtherie, schwere Halsentzündung#Krankheit#diphtheria, severe sore throat
Halseisen#eiserner Ring am Pranger, an dem Verurteilte öffentlich ausgestellt wurden#Recht#iron collar at the pillory where convicts were exposed
Halsgericht#Gericht über Leben und Tod#Recht#court of life and limb
Halsschwindsucht#Kehlkopftuberkulose#Krankheit#tuberculosis of the larynx
Halsweh#Halsschmerzen; als Todesursache meist Diphtherie, Scharlach oder Halsentzündung#Krankheit#sore throat; as a cause of death mostly diphtheria, scarlet fever or tonsillitis
Hammer#Hammerwerk, Eisenhammer#Allgemein#hammer mill, ironworks
Hammermeister#Betreiber eines Hammerwerks, in dem Eisen mit wassergetriebenen Hämmern geschmiedet wurde#Beruf#master of a hammer mill forging iron with water-driven hammers
Hammerschmied#schmiedet im Hammerwerk mit wassergetriebenem Hammer#Beruf#smith at a water-driven hammer mill
Hand- und Spanndienste#Frondienste mit und ohne Gespann#Land und Abgaben#manual and team labour services
Handdienst#Frondienst mit der Hand, ohne Gespann#Land und Abgaben#manual labour service without a team
Handelsmann#Kaufmann, Händler#Beruf#merchant, trader
Handlohn#Abgabe an den Grundherrn bei Besitzwechsel (süddeutsch)#Land und Abgaben#fine on change of tenant (South German)
Handschrift#eigenhändig unterschriebener Schuldschein#Recht#signed bond, note of hand
Handschuhmacher#schnitt und nähte Handschuhe aus feinem, meist weißgegerbtem Leder von Ziege, Lamm oder Hirsch; städtisches Handwerk, oft mit den Beutlern verbunden; heute fast nur noch industriell (Lederverarbeitung)#Beruf#cut and sewed gloves from fine, mostly alum-tawed leather of goat, lamb or deer; a town craft, often joined with the pouch makers; today almost only industrial (leather goods)
hannoverscher Morgen#Flächenmaß im Königreich Hannover: 120 Quadratruten, 2621 m²#Maß und Münze#Hanoverian Morgen: 120 square rods, 2621 m²
Harnfieber#Fieber bei Entzündung der Harnwege (Urosepsis)#Krankheit#fever from urinary infection (urosepsis)
Harnruhr#Krankheit mit übermäßiger Harnmenge und unstillbarem Durst: die Zuckerharnruhr ist der heutige Diabetes mellitus (Zuckerkrankheit), die einfache Harnruhr der Diabetes insipidus; bis zur Entdeckung des Insulins endete die Zuckerharnruhr meist tödlich#Krankheit#diabetes, a disease with excessive urine and unquenchable thirst: Zuckerharnruhr is today's diabetes mellitus, the simple form diabetes insipidus; until insulin was discovered diabetes mellitus was mostly fatal
Harnverhaltung#Unfähigkeit, Wasser zu lassen#Krankheit#retention of urine
Harnzwang#schmerzhafter Harndrang (Strangurie), meist Harnwegsentzündung oder Blasenstein#Krankheit#painful urge to pass water (strangury), mostly urinary infection or bladder stone
Haspelknecht#drehte im Bergbau den Haspel, die Handwinde, mit der Erz und Gestein aus dem Schacht gezogen wurden#Beruf#worked the windlass that raised ore and rock from the shaft
Hauer#Bergmann, der das Gestein löst; im Weinbau: Winzer (österreichisch)#Beruf#hewer (in a mine); in winegrowing: vine grower (Austrian)
Häuer#Bergmann, der das Gestein oder Erz löst#Beruf#hewer (in a mine)
Hauptmann#Führer einer Kompanie#Beruf#captain
Hauptrecht#Sterbfallabgabe an den Leibherrn#Land und Abgaben#heriot due to the lord
Hausarme#arme Einwohner, die nicht betteln und von der Gemeinde oder Kirche unterstützt werden#Allgemein#poor residents who do not beg and are supported by the parish
Hausfrau#Ehefrau, Frau des Hausherrn#Verwandtschaft#wife, mistress of the house
Hausfraw#Hausfrau, Ehefrau (ältere Schreibung)#Verwandtschaft#wife (old spelling)
Hausgenosse#Mitbewohner, Mieter im Haus eines anderen#Stand#co-resident, lodger
Haushaltung#Haushalt, Hausstand#Allgemein#household
Hausierer#wandernder Händler, der von Haus zu Haus verkauft#Beruf#pedlar, hawker
Hausknecht#Knecht für grobe Arbeiten im Haus, in Gasthöfen auch für Gepäck und Pferde der Gäste#Beruf#servant for rough work in the house, at inns also for guests' luggage and horses
Häusler#Besitzer eines kleinen Hauses ohne oder mit sehr wenig Land; lebt als Tagelöhner oder Handwerker#Stand#cottager owning a small house with little or no land; lives as day labourer or craftsman
Hausmagd#Magd für die Arbeit im Haus#Beruf#housemaid
Hausmann#Inwohner, Mieter<br>regional auch: Hausverwalter, Hausmeister#Stand#lodger; in some regions also: caretaker
Hausmutter#Ehefrau des Hausvaters, Hausherrin#Verwandtschaft#mistress of the household
Hausname#Name des Hofes oder Hauses, der auf die jeweiligen Bewohner übergeht und oft statt des Familiennamens gebraucht wird#Allgemein#house name, the name of a farm or house passed on to its occupants and often used instead of the surname
Häußler#Häusler: Besitzer eines kleinen Hauses mit wenig oder keinem Land#Stand#cottager with little or no land
Haustaufe#Taufe im Haus statt in der Kirche#Kirche#baptism at home instead of in church
Hausvater#Familienoberhaupt, Herr des Hauses#Verwandtschaft#head of the household
Hauswirt#Ehemann; Hausherr#Verwandtschaft#husband; master of the house
häutige Bräune#Diphtherie, Krupp#Krankheit#membranous croup, diphtheria
Hautwassersucht#Wassersucht unter der Haut (Anasarka), meist bei Herz- oder Nierenschwäche#Krankheit#dropsy under the skin (anasarca), mostly in heart or kidney failure
Hebamme#Geburtshelferin#Beruf#midwife
hebd.#hebdomada, hebdomadarum: Woche, Wochen (alt) (lat.)#Abkürzung#week, weeks (old) (Latin)
hebdomada#Woche#Latein#week
hebdomadarum#(im Alter) von ... Wochen#Latein#of ... weeks (of age)
Heberegister#Verzeichnis der einzuziehenden Abgaben#Land und Abgaben#register of dues to be collected
Hebmutter#Hebamme#Beruf#midwife
Hechler#hechelt Flachs oder Hanf (kämmt die Fasern aus)#Beruf#flax dresser, heckler
Hedwigis#Heiligentag Hedwig, 16. Oktober; in evangelischen Kalendern 15. Oktober (Todestag)#Datierung#feast of St Hedwig, 16 October; in Protestant calendars 15 October (day of death)
Heergewäte#Waffen, Pferd und Kleidung eines Mannes, die nach altem Recht (Sachsenspiegel) an den nächsten männlichen Verwandten (Schwertmagen) fielen#Recht#a man's arms, horse and clothing, which by old law (Sachsenspiegel) went to his nearest male kinsman
Heiligenpfleger#Verwalter des Kirchenvermögens (süddeutsch)#Kirche#churchwarden managing the church's property (South German)
Heimatrecht#Recht, in einer Gemeinde zu wohnen und im Notfall von ihr unterstützt zu werden#Recht#right of settlement: right to live in a community and be supported by it in need
Heimatschein#Bescheinigung des Heimatrechts#Recht#certificate of settlement
Heimbürge#Gemeindevorsteher, Gemeinderechner#Beruf#village headman, keeper of the village accounts
Heimfall#Rückfall eines Lehens oder Gutes an den Herrn, wenn keine berechtigten Erben da sind#Recht#escheat, reversion of a fief or holding to the lord when there is no lawful heir
Heimführung#Einholung der Braut in das Haus des Bräutigams#Allgemein#bringing the bride home to the groom's house
Heimsteuer#Mitgift, Aussteuer#Recht#dowry
Heiratsbrief#Urkunde über einen Ehevertrag#Recht#deed of a marriage contract
Heiratserlaubnis#Erlaubnis zur Heirat (von Obrigkeit, Grundherrn, Eltern oder beim Militär vom Vorgesetzten)#Recht#permission to marry (from the authorities, the lord, the parents or a military superior)
Heiratsgut#Mitgift#Recht#dowry, marriage portion
Heiratskonsens#obrigkeitliche Heiratserlaubnis (oft nur bei ausreichendem Vermögen erteilt)#Recht#official permission to marry (often granted only with sufficient means)
heißer Brand#entzündlicher, feuchter Brand: fortschreitendes Absterben von Gewebe mit Entzündung (feuchte Gangrän)#Krankheit#hot gangrene: inflamed, moist gangrene
Hektik#zehrendes Fieber, besonders bei Tuberkulose#Krankheit#hectic fever, especially in tuberculosis
Helenae#Heiligentag Helena, 18. August#Datierung#feast of St Helena, 18 August
Heller#Kleinmünze, meist ein halber Pfennig (ursprünglich aus Schwäbisch Hall)#Maß und Münze#heller, small coin, mostly half a pfennig (originally from Schwäbisch Hall)
hemiplegia#halbseitige Lähmung, meist nach Schlaganfall (lat.)#Krankheit#hemiplegia, mostly after a stroke (Latin)
Henker#Scharfrichter#Beruf#hangman, executioner
Henrici#Heiligentag Heinrich II., 13. Juli (Bistum Bamberg, deutsche Kalender)#Datierung#feast of Emperor Henry II, 13 July (diocese of Bamberg, German calendars)
hepatitis#Leberentzündung (lat.)#Krankheit#inflammation of the liver (Latin)
hera#Hausfrau, Dienstherrin des Gesindes (lat.)#Latein#mistress of the house, employer of the servants (Latin)
Herbstmonat#meist September#Datierung#mostly September
Herdgeld#Steuer je Feuerstelle, je Haushalt#Land und Abgaben#hearth tax
heredes#Erben#Latein#heirs
hereditas#Erbschaft, Erbe#Latein#inheritance
heres#Erbe#Latein#heir
heri#gestern#Latein#yesterday
Heriberti#Heiligentag Heribert, 16. März (Erzbistum Köln)#Datierung#feast of St Heribert, 16 March (archdiocese of Cologne)
hernia#Bruch, Eingeweidebruch (lat.)#Krankheit#hernia, rupture (Latin)
Herr#Herr; Titel für Adelige, Geistliche und Amtsträger, später allgemein#Stand#lord, Mr; title of nobles, clergy and officials, later general
Herrenfastnacht#Sonntag Estomihi, 49 Tage vor dem Ostersonntag (auch Pfaffenfastnacht)#Datierung#Estomihi Sunday, 49 days before Easter Sunday (also the priests' Shrovetide)
Herrgottstag#Fronleichnam (süddeutsch, österreichisch): 60 Tage nach dem Ostersonntag#Datierung#Corpus Christi (South German, Austrian): 60 days after Easter Sunday
Herrnhuter#Angehörige der Brüdergemeine#Kirche#Moravians, members of the Moravian Church
Herrschaft#Grundherr oder Landesherr; dessen Gebiet; bei Dienstboten: der Dienstherr#Allgemein#lord or ruler; his territory; for servants: the employer
herus#Hausherr, Dienstherr des Gesindes (lat.)#Latein#master of the house, employer of the servants (Latin)
Herzbeutelentzündung#Perikarditis#Krankheit#pericarditis
Herzerweiterung#erweitertes, geschwächtes Herz: Herzinsuffizienz#Krankheit#enlarged, weakened heart: heart failure
Herzfehler#Herzklappenfehler, oft nach rheumatischem Fieber#Krankheit#heart valve defect, often after rheumatic fever
Herzlähmung#Herzversagen, Herzstillstand; oft nur die Todesart, nicht die Krankheit#Krankheit#heart failure, cardiac arrest; often only the manner of death, not the illness
Herzpolyp#Blutgerinnsel im Herzen, das man bei der Leichenöffnung fand (Thrombus)#Krankheit#blood clot found in the heart at autopsy (thrombus)
Herzschlag#plötzlicher Herztod, meist Herzinfarkt#Krankheit#sudden cardiac death, mostly heart attack
Herzwassersucht#Wasser im Herzbeutel (Perikarderguss), meist bei Herzschwäche#Krankheit#fluid round the heart (pericardial effusion), mostly in heart failure
hessischer Morgen#Flächenmaß im Großherzogtum Hessen: 400 Quadratruten zu 6,25 m², 2500 m²#Maß und Münze#Hessian Morgen (Grand Duchy): 400 square rods of 6.25 m², 2500 m²
hesterno die#am gestrigen Tag#Latein#yesterday
heuer#in diesem Jahr (süddeutsch, österreichisch)#Allgemein#this year (South German, Austrian)
Heuer#Miete, Pacht; Lohn (norddeutsch)#Land und Abgaben#rent, lease; wages (North German)
Heuerling#Pächter eines kleinen Hauses mit etwas Land von einem Bauern, dafür zur Arbeit auf dessen Hof verpflichtet (westfälisch, niedersächsisch)#Stand#tenant of a cottage with some land from a farmer, bound to work on his farm (Westphalian, Lower Saxon)
Heuermann#Heuerling#Stand#tenant cottager bound to work for a farmer
Heuert#Juli#Datierung#July
Heumonat#Juli#Datierung#July
Hexenprozess#Strafverfahren wegen Hexerei, vor allem im 16. und 17. Jahrhundert#Recht#witch trial, above all in the 16th and 17th centuries
Hexenschuss#plötzlicher Kreuzschmerz: Lumbago#Krankheit#sudden low back pain: lumbago
Hieronymi#Hieronymustag, 30. September#Datierung#St Jerome, 30 September
hiesig#von hier, von diesem Ort#Allgemein#of this place, local
Hilarii#Heiligentag Hilarius, 13. Januar; 14. Januar (römischer Kalender)#Datierung#feast of St Hilarius, 13 January; 14 January (Roman calendar)
Himmelfahrt#Christi Himmelfahrt, Donnerstag 39 Tage nach Ostersonntag#Datierung#Ascension Day, Thursday 39 days after Easter Sunday
Himten#Getreidemaß (niedersächsisch, in Hannover etwa 31 Liter)#Maß und Münze#grain measure (Lower Saxon, in Hanover about 31 litres)
hinterl.#hinterlassen, hinterlassene#Abkürzung#surviving, left behind
hinterlassen#nach dem Tod zurückgelassen (hinterlassene Witwe, hinterlassene Kinder)#Allgemein#surviving, left behind
Hintersass#Hintersasse: Einwohner ohne volles Bürger- oder Gemeinderecht#Stand#dependent resident without full civic rights
Hintersasse#Einwohner minderen Rechts, der unter dem Schutz eines Herrn oder einer Gemeinde sitzt; ohne volles Bürger- oder Gemeinderecht, oft mit wenig Besitz#Stand#dependent resident under the protection of a lord or village, without full civic rights, often with little property
Hintersässer#Hintersasse: Einwohner ohne volles Bürger- oder Gemeinderecht#Stand#dependent resident without full civic rights
Hippolyti#Heiligentag Hippolyt, 13. August#Datierung#feast of St Hippolyt, 13 August
Hirnentzündung#Gehirn- oder Hirnhautentzündung#Krankheit#brain fever, inflammation of the brain or meninges
Hirnhautentzündung#Meningitis#Krankheit#meningitis
Hirnwassersucht#Wasserkopf; oft auch tuberkulöse Hirnhautentzündung bei Kindern#Krankheit#water on the brain; often also tuberculous meningitis in children
Hirt#Hüter des Viehs, oft im Dienst der Gemeinde#Beruf#herdsman, often employed by the village
Hirte#Hüter des Viehs, oft im Dienst der Gemeinde#Beruf#herdsman, often employed by the village
hitziges Fieber#hohes, akutes Fieber (oft Typhus oder Fleckfieber)#Krankheit#burning fever, acute high fever (often typhus)
Hitzschlag#Überhitzung des Körpers bei großer Hitze oder schwerer Arbeit#Krankheit#heat stroke
hl.#Heller<br>auch: heilig#Abkürzung#heller; also: holy, saint
hoba#Hufe, Hube (mittellateinisch, aus dem Deutschen) (lat.)#Land und Abgaben#hide, Hube (Medieval Latin, from German) (Latin)
hochedelgeboren#Titel für vornehme Bürgerliche#Stand#title of distinguished commoners
hochehrwürdig#Titel für höhere Geistliche#Stand#title of higher clergy
hochgeboren#Titel für Grafen und höheren Adel#Stand#title of counts and higher nobility
Hochgericht#Gericht über schwere Verbrechen (Blutgericht); auch die Richtstätte, der Galgen#Recht#high court for capital crimes; also the place of execution, gallows
hochwohlgeboren#Titel für niederen Adel und hohe Beamte#Stand#title of lower nobility and high officials
hochwürdig#Titel für katholische Geistliche#Stand#title of Catholic clergy
Hochzeiter#Bräutigam (süddeutsch)#Verwandtschaft#bridegroom (South German)
Hochzeiterin#Braut (süddeutsch)#Verwandtschaft#bride (South German)
Hochzeitsbitter#lud im Auftrag der Brautleute zur Hochzeit ein und leitete oft die Feier (Hochzeitslader)#Beruf#wedding inviter, who invited guests for the couple and often led the feast
hodie#heute#Latein#today
Hoffaktor#Kaufmann und Geldgeber im Dienst eines Fürstenhofes, der Heer und Hof mit Waren und Krediten versorgte, oft ein Jude (Hofjude); 17. und 18. Jahrhundert#Beruf#merchant and financier serving a princely court, who supplied army and court with goods and credit, often a Jew (court Jew); 17th and 18th centuries
Hoffuß#altbayerische Einteilung der Bauerngüter nach Größe und Ertrag für Steuern und Abgaben (seit dem 15. Jahrhundert, 1812 abgeschafft): ganzer Hof, Hube (halber Hof), Lehen (Viertelhof), Sölde und Häusl als Bruchteile#Land und Abgaben#Old Bavarian grading of farms by size and yield for taxes and dues (from the 15th century, abolished in 1812): whole farm, Hube (half), Lehen (quarter), Sölde and Häusl as fractions
Hofjude#Jude im Dienst eines Fürstenhofes (Hoffaktor), mit besonderen Vorrechten#Stand#court Jew serving a princely court, with special privileges
Hofknecht#Knecht auf einem Gutshof#Beruf#farmhand on an estate
Hofmark#Adelsherrschaft mit niederer Gerichtsbarkeit (bayerisch)#Recht#noble lordship with lower jurisdiction (Bavarian)
Hofmeister#Verwalter eines Hofes oder Gutes; Erzieher junger Adeliger#Beruf#steward of a court or estate; tutor of young nobles
Hofname#Name eines Hofes, oft für die Besitzer gebraucht#Allgemein#farm name, often used for its owners
Hofreite#Hofraum mit Haus und Nebengebäuden (süddeutsch)#Land und Abgaben#farmyard with house and outbuildings (South German)
Hofstatt#Platz eines Hauses mit Hof; Hofstelle#Land und Abgaben#house plot, farmstead
Hofstelle#Bauernhof mit Gebäuden#Land und Abgaben#farmstead
Hofübergabe#Übergabe des Hofes an den Nachfolger, meist gegen Altenteil#Recht#handing over of the farm to the successor, usually for a reserved portion
Hoher Donnerstag#Gründonnerstag, 3 Tage vor dem Ostersonntag#Datierung#Maundy Thursday, 3 days before Easter Sunday
Hoher Freitag#Karfreitag, 2 Tage vor dem Ostersonntag#Datierung#Good Friday, 2 days before Easter Sunday
Höker#Kleinhändler mit Lebensmitteln (norddeutsch)#Beruf#huckster, small dealer in food (North German)
Hollandgänger#Saisonarbeiter aus Nordwestdeutschland (Westfalen, Emsland, Oldenburg), der im Sommer in den Niederlanden Gras mähte, Torf stach oder zur See fuhr; 17. bis 19. Jahrhundert#Beruf#seasonal worker from north-west Germany (Westphalia, Emsland, Oldenburg) who mowed grass, cut peat or went to sea in the Netherlands in summer; 17th to 19th centuries
Holzgerechtigkeit#Recht, Holz aus einem Wald zu holen#Land und Abgaben#right to take wood from a forest
Holzhacker#Holzfäller#Beruf#woodcutter
Holzhauer#Holzfäller#Beruf#woodcutter
Holzschuhmacher#höhlte Holzschuhe (Klompen, Holsken) aus einem Stück Pappel-, Weiden- oder Erlenholz aus; verbreitet vor allem in Nordwestdeutschland, am Niederrhein und in den Niederlanden, oft Nebenerwerb von Kleinbauern; heute fast ausgestorben#Beruf#hollowed out clogs from a single piece of poplar, willow or alder; common above all in north-west Germany, the Lower Rhine and the Netherlands, often a sideline of smallholders; today almost extinct
homo proprius#Eigenmann, Leibeigener (lat.)#Latein#bondman, serf (Latin)
hon.#honestus, honesta: ehrbar (lat.)#Abkürzung#honest, respectable (Latin)
honesta#ehrbar (Beiwort für Frauen einfachen Standes)#Latein#honest, respectable (epithet of women of common rank)
honestus#ehrbar (Beiwort für Bürger, Bauern und Handwerker)#Latein#honest, respectable (epithet of burghers, farmers and craftsmen)
honestus juvenis#ehrbarer Junggeselle#Latein#respectable bachelor
honorata#geehrte, angesehene; ehrendes Beiwort vor dem Namen einer Frau (lat.)#Latein#honoured, respected; honorific before a woman's name (Latin)
Honoratioren#die angesehenen Bürger eines Ortes: Beamte, Geistliche, Ärzte, Lehrer und wohlhabende Kaufleute#Stand#the notables of a place: officials, clergy, doctors, teachers and wealthy merchants
honoratus#geehrt, angesehen; ehrendes Beiwort vor dem Namen (lat.)#Latein#honoured, respected; honorific before the name (Latin)
hora#Stunde#Latein#hour
horarum#(im Alter) von ... Stunden#Latein#of ... hours (of age)
Höriger#unfreier Bauer, an Hof und Herrn gebunden#Stand#bondsman, villein
Hornung#Februar#Datierung#February
horologiarius#Uhrmacher; auch Wärter der Turmuhr (von horologium: Uhr) (lat.)#Beruf#clockmaker; also keeper of the tower clock (from horologium: clock) (Latin)
hortulanus#Gärtner: bestellte einen Garten, oft einen herrschaftlichen oder Klostergarten; im deutschen Osten kann Gärtner auch einen Kleinstellenbesitzer meinen (lat.)#Beruf#gardener, often of a lord's or monastery's garden; in eastern Germany Gärtner may also mean a smallholder (Latin)
hortus#Garten (lat.)#Land und Abgaben#garden (Latin)
hospes#Wirt; auch Gast, Fremder (lat.)#Beruf#innkeeper; also guest, stranger (Latin)
hospita#Wirtin; auch Fremde, Gast (lat.)#Latein#hostess, landlady; also stranger, guest (Latin)
hospitale#Spital, Armen- oder Krankenhaus#Latein#hospital, almshouse
Hr.#Herr#Abkürzung#Mr
Hube#Hufe (mittel- und süddeutsch, österreichisch)#Land und Abgaben#hide (Central and South German, Austrian)
Huber#Besitzer einer Hube (Hufe), Bauer (süddeutsch, österreichisch)#Stand#holder of a hide, farmer (South German, Austrian)
Huberti#Heiligentag Hubertus, 3. November#Datierung#feast of St Hubertus, 3 November
Hübner#Besitzer einer Hube (Hufe), Vollbauer (mittel- und süddeutsch)#Stand#holder of a hide, full farmer (Central and South German)
Hufe#bäuerliche Besitzeinheit: Hofstelle mit so viel Land, wie eine Familie zum Leben braucht; als Flächenmaß regional sehr verschieden (etwa 7 bis 30 Hektar)#Land und Abgaben#hide: a farm with as much land as a family needs to live on; as a measure of area very different by region (about 7 to 30 hectares)
Hufner#Besitzer einer Hufe, Vollbauer#Stand#holder of a hide, full farmer
Hüfner#Besitzer einer Hufe, Vollbauer (nord- und mitteldeutsch)#Stand#holder of a hide, full farmer (North and Central German)
Hufschmied#beschlägt Pferde, schmiedet Hufeisen#Beruf#farrier
Hüftweh#Schmerz in Hüfte und Bein: meist Ischias#Krankheit#pain in hip and leg: mostly sciatica
Hugenotten#französische Protestanten (Reformierte), viele nach 1685 nach Deutschland geflüchtet#Kirche#Huguenots, French Protestants, many of whom fled to Germany after 1685
huius#dieses (Monats oder Jahres)#Latein#of this (month or year)
huius loci#dieses Ortes, von hier#Latein#of this place, from here
hujas#hiesig, von hier#Latein#local, of this place
hujus#dieses (Monats oder Jahres)#Latein#of this (month or year)
hujus loci#dieses Ortes, von hier#Latein#of this place, from here
hujus parochiae#dieser Pfarrei, von hier (lat.)#Latein#of this parish (Latin)
humata#beerdigt, bestattet (weiblich)#Latein#interred (feminine)
humatus#beerdigt, bestattet (männlich)#Latein#interred (masculine)
Hundswut#Tollwut#Krankheit#rabies
Hungertyphus#Fleckfieber in Hungerzeiten (Typhus exanthematicus)#Krankheit#typhus fever in times of famine (epidemic typhus)
Hurerei#außerehelicher Beischlaf (meist strafbar)#Recht#fornication (usually punishable)
Hurkind#uneheliches Kind (derber Ausdruck)#Verwandtschaft#illegitimate child (coarse)
Husar#leichter Reiter#Beruf#hussar
Hütejunge#Junge, der Vieh oder Gänse hütete, oft ein Kind armer Eltern im Dienst eines Bauern#Beruf#herd boy watching cattle or geese, often a poor child serving a farmer
Hutmacher#formte Hüte aus Filz (aus Schafwolle, Hasen- oder Biberhaar) über Holzformen, später auch aus Stroh; zünftiges Stadthandwerk; heute Modist#Beruf#shaped hats from felt (of sheep's wool, hare or beaver hair) over wooden blocks, later also from straw; a town guild craft; today milliner, hatter
Hutmann#im Bergbau Aufseher über Grube, Zechenhaus und Gezähe; zählte die Schichten#Beruf#in mining the keeper of the pit, the pithead house and the tools; counted the shifts
Hütte#Schmelzhütte, Glashütte; auch einfaches Haus#Allgemein#smelting works, glassworks; also a simple house
Hüttenkatze#Vergiftung und Lungenleiden der Hüttenleute durch Rauch und Metalldämpfe (Arsen, Blei)#Krankheit#poisoning and lung disease of smelter workers from smoke and metal fumes (arsenic, lead)
Hüttenmann#Arbeiter in einer Schmelzhütte#Beruf#smelter worker
Hüttenmeister#Leiter einer Schmelz- oder Glashütte#Beruf#manager of a smelting works or glassworks
Hutung#Viehweide, oft gemeinsam genutzt#Land und Abgaben#pasture, often common
Hutweide#gemeinsame Weide der Dorfherde (Allmende)#Land und Abgaben#common pasture of the village herd
hydrocephalus#Wasserkopf, Hirnwassersucht (lat.)#Krankheit#water on the brain (Latin)
hydrophobia#Wasserscheu: Tollwut (lat.)#Krankheit#hydrophobia: rabies (Latin)
hydrops#Wassersucht (lat.)#Krankheit#dropsy (Latin)
hydrops pectoris#Brustwassersucht (lat.)#Krankheit#dropsy of the chest (Latin)
hydrothorax#Brustwassersucht (lat.)#Krankheit#dropsy of the chest (Latin)
hypotheca#Hypothek, Pfandrecht an Grund und Boden (lat.)#Recht#mortgage (Latin)
Hypothek#Pfandrecht an einem Grundstück zur Sicherung einer Schuld#Recht#mortgage, charge on land securing a debt
Hypothekenbuch#Verzeichnis der Grundstücke und ihrer Belastungen#Recht#mortgage register
hzgl.#herzoglich#Abkürzung#ducal
I#1 (römisches Zahlzeichen)#Latein#1 (Roman numeral)
i. e.#id est: das ist, das heißt (lat.)#Abkürzung#that is (Latin)
ibid.#ibidem: ebenda (lat.)#Abkürzung#in the same place (Latin)
ibidem#ebenda, am selben Ort#Latein#in the same place
icterus#Gelbsucht (lat.)#Krankheit#jaundice (Latin)
id.#idem: derselbe (lat.)#Abkürzung#the same (Latin)
idem#derselbe#Latein#the same (man)
Idibus#an den Iden (am 15. Tag im März, Mai, Juli und Oktober, sonst am 13. Tag) (lat.)#Datierung#on the Ides (the 15th day in March, May, July and October, otherwise the 13th) (Latin)
Idus#Iden: in der römischen Tageszählung der 15. Tag im März, Mai, Juli und Oktober, in den übrigen Monaten der 13. Tag; die Tage davor werden rückwärts auf die Iden gezählt, den Identag mitgerechnet (lat.)#Datierung#Ides: in the Roman count of days the 15th day in March, May, July and October, in the other months the 13th; the days before them are counted backwards to the Ides, counting the Ides themselves (Latin)
Ignatii#Heiligentag Ignatius von Antiochien, 1. Februar (römischer Kalender)#Datierung#feast of St Ignatius of Antioch, 1 February (Roman calendar)
igniarius#Feuerwerker (Artillerist, der Munition und Feuerwerk bereitete) (lat.)#Beruf#artificer (gunner who prepared ammunition and fireworks) (Latin)
ignis sacer#heiliges Feuer: Antoniusfeuer, Mutterkornvergiftung (brandige Form) (lat.)#Krankheit#holy fire: St Anthony's fire, gangrenous ergotism (Latin)
Ihro#Ihre, Ihrer (in Titeln: Ihro Gnaden)#Allgemein#Her, Their, Your (in titles)
IIII#4 in älterer römischer Schreibweise (ohne Abzug, statt IV), auf Uhren und in alten Büchern häufig; ebenso VIIII = 9#Latein#4 in the older Roman form (without subtraction, instead of IV), common on clocks and in old books; likewise VIIII = 9
iij#römische Zahl 3 in Kleinschrift mit j am Ende (iij = iii)#Latein#Roman numeral 3 in small letters with a final j (iij = iii)
ij#römische Zahl 2 in Kleinschrift mit j am Ende (ij = ii)#Latein#Roman numeral 2 in small letters with a final j (ij = ii)
ileus#Darmverschluss (lat.)#Krankheit#bowel obstruction (Latin)
illeg.#illegitimus, illegitima: unehelich (lat.)#Abkürzung#illegitimate (Latin)
illegitima#unehelich (weiblich)#Latein#illegitimate (feminine)
illegitime natus#unehelich geboren#Latein#born out of wedlock
illegitimi#unehelich (Mehrzahl)#Latein#illegitimate (plural)
illegitimus#unehelich (männlich)#Latein#illegitimate (masculine)
Illmus#Illustrissimus: erlauchtest, hochgeboren (lat.)#Abkürzung#Most Illustrious (Latin)
illustris#erlaucht (Titel für hohen Adel)#Latein#illustrious (title of high nobility)
illustrissimus#erlauchtest, hochgeboren: Anrede für Grafen und Fürsten (lat.)#Latein#most illustrious: address for counts and princes (Latin)
Imker#hielt Bienenvölker in Strohkörben oder Kästen beim Haus und erntete Honig und Wachs; das Wort stammt aus dem Niederdeutschen (Imme: Biene, kar: Korb) und verdrängte allmählich ältere Namen wie Zeidler oder Bienenvater; heute ebenso Imker (Tierwirt, Fachrichtung Imkerei)#Beruf#kept bee colonies in straw skeps or boxes near the house and harvested honey and wax; the word comes from Low German (Imme: bee, kar: basket) and gradually displaced older names such as Zeidler or Bienenvater; today still beekeeper
impedimentum#Ehehindernis#Latein#impediment to marriage
impedimentum affinitatis#Ehehindernis der Schwägerschaft (lat.)#Latein#impediment of affinity (Latin)
impedimentum consanguinitatis#Ehehindernis der Blutsverwandtschaft (lat.)#Latein#impediment of consanguinity (Latin)
impedimentum publicae honestatis#Ehehindernis der öffentlichen Ehrbarkeit: aus einem früheren Verlöbnis oder einer ungültigen Ehe mit einem Verwandten (lat.)#Latein#impediment of public propriety: from an earlier betrothal or invalid marriage with a relative (Latin)
imperialis#Reichstaler (lat.)#Maß und Münze#imperial thaler (Latin)
impraegnata#geschwängert#Latein#made pregnant
in#in, auf#Latein#in, on
in aqua suffocatus#im Wasser erstickt, ertrunken#Latein#suffocated in water, drowned
in articulo mortis#im Augenblick des Todes (lat.)#Latein#at the moment of death (Latin)
in bello#im Krieg#Latein#in war
in carcere#im Gefängnis (lat.)#Latein#in prison (Latin)
in casu necessitatis#im Notfall#Latein#in case of necessity
in coemeterio#auf dem Friedhof#Latein#in the cemetery
in crypta#in der Gruft (begraben) (lat.)#Latein#(buried) in the vault (Latin)
in Domino obdormivit#ist im Herrn entschlafen#Latein#fell asleep in the Lord
in domo paterna#im Vaterhaus, im Elternhaus (lat.)#Latein#in the father's house, at home (Latin)
in ecclesia#in der Kirche (z. B. in der Kirche begraben)#Latein#in the church (e.g. buried in the church)
in ecclesia parochiali#in der Pfarrkirche (lat.)#Latein#in the parish church (Latin)
in extremis#in den letzten Zügen (lat.)#Latein#at the point of death (Latin)
in facie ecclesiae#vor der Kirche, öffentlich in der Kirche (von einer Trauung)#Latein#in the face of the church, publicly (of a wedding)
in festo#am Fest (lat.)#Datierung#on the feast (Latin)
in itinere#auf der Reise, unterwegs (lat.)#Latein#on the journey, on the way (Latin)
in loco non benedicto#an ungeweihter Stelle (begraben), etwa Selbstmörder oder Ungetaufte (lat.)#Latein#(buried) in unconsecrated ground, for instance suicides or the unbaptised (Latin)
in lucem edidit#brachte zur Welt (lat.)#Latein#brought into the world (Latin)
in matrimonium#zur Ehe#Latein#in marriage
in nosocomio#im Krankenhaus (lat.)#Latein#in the hospital (Latin)
in partu#bei der Geburt, während der Entbindung#Latein#in childbirth, during delivery
in periculo mortis#in Todesgefahr#Latein#in danger of death
in proelio#in der Schlacht#Latein#in battle
in puerperio#im Wochenbett, im Kindbett#Latein#in childbed
in sacello#in der Kapelle (begraben) (lat.)#Latein#(buried) in the chapel (Latin)
in silentio#still, ohne Gesang und Geläut (etwa begraben oder getraut) (lat.)#Latein#quietly, without singing or bells (of a burial or wedding) (Latin)
in tertio gradu#im dritten Grad (der Verwandtschaft)#Latein#in the third degree (of kinship)
in xenodochio#im Spital, in der Herberge für Fremde und Arme (lat.)#Latein#in the hospice for strangers and the poor (Latin)
incola#Einwohner, Bewohner#Latein#inhabitant, resident
Indigenat#Heimat- oder Staatsangehörigkeit; Recht eines Landeskindes#Recht#citizenship, the right of a native of the land
Indiktion#Römerzinszahl: Stellung eines Jahres in einem 15-jährigen Zyklus#Datierung#indiction, year's place in a 15-year cycle
inedia#Hunger, Nahrungsmangel; auch Verweigerung der Nahrung (lat.)#Krankheit#starvation, want of food (Latin)
infans#Kind, Säugling#Latein#infant, child
infantes#Kinder, Säuglinge#Latein#infants, children
infantis#des Kindes (Genitiv)#Latein#of the child
inflammatio#Entzündung (lat.)#Krankheit#inflammation (Latin)
Influenza#Grippe#Krankheit#influenza
infortunio#durch ein Unglück, durch einen Unfall#Latein#by misfortune, by accident
infra#unten#Latein#below
ingenuus#freigeboren, aus ehrlicher Geburt; ehrendes Beiwort (ingenuus juvenis) (lat.)#Latein#freeborn, of honest birth; honorific (Latin)
Inkorporation#Eingliederung einer Pfarrei in ein Kloster oder Stift, das dann die Einkünfte bezog und den Pfarrer stellte#Kirche#incorporation of a parish into a monastery or chapter, which then took the revenues and provided the priest
Inleute#Inwohner ohne eigenes Haus, die bei einem Bauern zur Miete wohnten und als Tagelöhner arbeiteten (bayerisch, österreichisch)#Stand#lodgers without a house of their own, renting from a farmer and working as day labourers (Bavarian, Austrian)
Inmann#Inwohner, Mieter ohne eigenes Haus (bayerisch, österreichisch)#Stand#lodger (Bavarian, Austrian)
Innocentium#Unschuldige Kinder, 28. Dezember (lat.)#Datierung#Holy Innocents, 28 December (Latin)
Innung#Zunft#Recht#guild
innupta#unverheiratet (von der Frau)#Latein#unmarried (of a woman)
inquilina#Inwohnerin, Hausgenossin ohne eigenes Haus#Latein#female lodger
inquilinus#Inwohner, Hausgenosse ohne eigenes Haus, Mieter#Latein#lodger, tenant without a house of his own
Inquisit#Angeklagter, Beschuldigter#Recht#accused
insania#Wahnsinn, Geisteskrankheit (lat.)#Krankheit#insanity (Latin)
Inspektor#Aufseher; Gutsverwalter#Beruf#inspector; estate manager
instehend#bevorstehend, kommend#Allgemein#forthcoming
institor#Krämer, Kleinhändler (lat.)#Beruf#shopkeeper (Latin)
Instleute#verheiratete Gutsarbeiter mit Wohnung und Deputat (ostpreußisch)#Stand#married estate labourers (East Prussian)
Instmann#verheirateter Gutsarbeiter mit Wohnung, Landstück und Deputat (ostpreußisch)#Stand#married estate labourer with a dwelling, plot and pay in kind (East Prussian)
Instrument#Urkunde, besonders eine notarielle#Recht#instrument, especially a notarial deed
integerrimus#ganz unbescholten, höchst rechtschaffen; ehrendes Beiwort (lat.)#Latein#most upright, blameless; honorific (Latin)
inter#zwischen, unter#Latein#between, among
interfectus#getötet, ermordet#Latein#killed, murdered
Interimswirt#zweiter Ehemann einer Hofwitwe, der den Hof bis zur Volljährigkeit des Anerben bewirtschaftet (westfälisch)#Recht#stepfather farming a holding until the heir comes of age (Westphalian)
Intestaterbfolge#gesetzliche Erbfolge, wenn kein Testament vorliegt#Recht#intestate succession, when there is no will
intestatus#ohne Testament verstorben#Latein#died without a will, intestate
intra muros#innerhalb der Mauern, in der Stadt#Latein#within the walls
introductio#Hervorsegnung, Aussegnung der Wöchnerin beim ersten Kirchgang (lat.)#Latein#churching of a mother at her first return to church (Latin)
inunctus#gesalbt (mit der Letzten Ölung)#Latein#anointed (with extreme unction)
Invalide#Kriegsversehrter, ausgedienter Soldat#Beruf#disabled soldier, veteran
inventa#gefunden (von einem Findelkind, weiblich)#Latein#found (of a foundling, feminine)
Inventar#Verzeichnis des Vermögens, besonders des Nachlasses#Recht#inventory, especially of an estate
inventarium#Inventar: Verzeichnis des Nachlasses oder Vermögens (lat.)#Recht#inventory of an estate or property (Latin)
Inventio crucis#Kreuzauffindung, 3. Mai (lat.)#Datierung#Invention of the Cross, 3 May (Latin)
Inventio Stephani#Stephans Auffindung, 3. August#Datierung#feast of the Finding of St Stephen, 3 August
Inventur#Aufnahme eines Vermögensverzeichnisses, besonders nach einem Todesfall#Recht#taking of an inventory, especially after a death
inventus#gefunden (von einem Findelkind, männlich)#Latein#found (of a foundling, masculine)
Invocavit#erster Fastensonntag, 6. Sonntag vor Ostern#Datierung#first Sunday in Lent, sixth Sunday before Easter
Inwohner#Einwohner ohne eigenes Haus, zur Miete bei anderen wohnend; meist Tagelöhner#Stand#lodger without a house of his own, usually a day labourer
Irrsinn#Geisteskrankheit, Wahnsinn: heute Psychose#Krankheit#insanity: today psychosis
it.#item: ebenso, ferner (lat.)#Abkürzung#likewise (Latin)
ita testor#so bezeuge ich es (Beglaubigungsformel vor der Unterschrift des Pfarrers)#Latein#thus I testify (formula of attestation before the priest's signature)
item#ebenso, ferner#Latein#likewise, also
iterum#wiederum, abermals#Latein#again
itzo#jetzt#Allgemein#now
itzt#jetzt#Allgemein#now
IV#römische Zahl 4 (älter auch IIII)#Latein#Roman numeral 4 (older also IIII)
IX#römische Zahl 9 (älter auch VIIII)#Latein#Roman numeral 9 (older also VIIII)
j#i am Ende einer römischen Zahl, als Schlussstrich geschrieben: ij = 2, iij = 3, viij = 8, xvij = 17; zählt wie i#Latein#i at the end of a Roman number, written as a closing stroke: ij = 2, iij = 3, viij = 8, xvij = 17; counts as i
J. U. D.#Juris utriusque Doctor: Doktor beider Rechte (des weltlichen und des Kirchenrechts) (lat.)#Abkürzung#doctor of both laws (civil and canon) (Latin)
J. U. L.#Juris utriusque Licentiatus: Lizentiat beider Rechte (lat.)#Abkürzung#licentiate of both laws (Latin)
Jacobi#Jakobstag, 25. Juli#Datierung#St James, 25 July
Jäger#Berufsjäger im Dienst eines Landesherrn, Adeligen oder Klosters: hegte und jagte das Wild, hielt die Hunde und hütete das Revier gegen Wilderer, denn die Jagd war ein Recht der Herrschaft; beim Militär seit dem 18. Jahrhundert auch ein leichter Infanterist; heute Berufsjäger, Revierjäger#Beruf#professional huntsman serving a sovereign, noble or monastery: kept and hunted the game, kept the hounds and guarded the preserve against poachers, since hunting was the lord's right; in the army from the 18th century also a light infantryman (rifleman); today professional hunter, gamekeeper
Jahrtag#jährliche Gedenkmesse am Todestag, oft gestiftet#Kirche#anniversary mass on the day of death, often endowed
Jahrzeit#jährliches Totengedenken, Jahrtag#Kirche#yearly commemoration of the dead
Jähtaufe#Nottaufe#Kirche#emergency baptism
jam#schon; jetzt#Latein#already; now
janitrices#Schwägerinnen untereinander: die Ehefrauen von Brüdern (lat.)#Latein#sisters-in-law to each other: the wives of brothers (Latin)
Jänner#Januar (österreichisch, süddeutsch)#Datierung#January (Austrian, South German)
Januarii#des Januar, im Januar (lat.)#Datierung#of January (Latin)
Jauchert#Flächenmaß, Juchart (südwestdeutsch)#Maß und Münze#measure of land (South-West German)
Jch.#Joch (Flächenmaß)#Abkürzung#Joch (land measure)
Jgfr.#Jungfrau, Jungfer#Abkürzung#maiden, spinster
Jgs.#Junggeselle#Abkürzung#bachelor
Joachimi#Heiligentag Joachim, 20. März (ältere Kalender)#Datierung#feast of St Joachim, 20 March (older calendars)
Joachimstaler#Guldengroschen aus dem böhmischen St. Joachimsthal (seit 1520), nach dem der Taler benannt ist#Maß und Münze#silver coin of St Joachimsthal in Bohemia (from 1520), after which the thaler is named
Joch#Flächenmaß, ursprünglich das, was ein Ochsengespann an einem Tag pflügt (österreichisches Joch 0,5755 ha)#Maß und Münze#yoke, measure of land ploughed by a team of oxen in a day (Austrian joch 0.5755 ha)
Johannis#Johannistag (Johannes der Täufer), 24. Juni; auch Zinstermin<br>seltener: Johannes der Evangelist, 27. Dezember#Datierung#Midsummer Day, St John the Baptist, 24 June; also a term day; less often: St John the Evangelist, 27 December
Johannis ante Portam Latinam#Heiligentag Johannes vor der Lateinischen Pforte, 6. Mai#Datierung#feast of St John before the Latin Gate, 6 May
Johannis Baptistae#Johannes der Täufer, 24. Juni#Datierung#St John the Baptist, 24 June
Johannis Chrysostomi#Heiligentag Johannes Chrysostomus, 27. Januar#Datierung#feast of St Johannes Chrysostomus, 27 January
Johannis Enthauptung#Enthauptung Johannes des Täufers, 29. August#Datierung#Beheading of St John the Baptist, 29 August
Johannis et Pauli#Johannes und Paulus, 26. Juni#Datierung#SS John and Paul, 26 June
Johannis Evangelistae#Tag des Evangelisten Johannes, 27. Dezember#Datierung#St John the Evangelist, 27 December
Johannis Nepomuceni#Heiligentag Johannes Nepomuk, 16. Mai (katholisch, seit der Heiligsprechung 1729)#Datierung#feast of St John of Nepomuk, 16 May (Catholic, from the canonisation in 1729)
Johannistag#Tag Johannes des Täufers, 24. Juni#Datierung#Midsummer Day, 24 June
Josephi#Josephstag, 19. März#Datierung#St Joseph, 19 March
Josephinischer Kataster#österreichische Grundsteuervermessung unter Joseph II. in den 1780er Jahren#Land und Abgaben#Austrian land-tax survey under Joseph II in the 1780s
jours complémentaires#Ergänzungstage am Ende des Jahres im französischen Revolutionskalender, etwa 17. bis 21. September (in Schaltjahren sechs)#Datierung#complementary days at the end of the French Republican year, about 17 to 21 September (six in leap years)
Jubilate#dritter Sonntag nach Ostern#Datierung#third Sunday after Easter
Juchart#Flächenmaß (südwestdeutsch, schweizerisch), etwa ein Drittel Hektar, regional verschieden#Maß und Münze#measure of land (South-West German, Swiss), about a third of a hectare, varying by region
Jück#Flächenmaß in Oldenburg; das neue oldenburgische Jück 160 Quadratruten, 4538 m²#Maß und Münze#Jück, land measure of Oldenburg; the new Oldenburg Jück 160 square rods, 4538 m²
Judaea#Jüdin#Latein#Jewish woman
Judaeus#Jude#Latein#Jew
judex#Richter; auf dem Dorf oft: Schultheiß, Dorfrichter (lat.)#Beruf#judge; in villages often: village headman (Latin)
Judica#fünfter Fastensonntag, 2. Sonntag vor Ostern (Passionssonntag)#Datierung#fifth Sunday in Lent, Passion Sunday, second Sunday before Easter
jugerum#Joch, Morgen: Ackermaß, regional verschieden (lat.)#Maß und Münze#Joch, Morgen: land measure, regionally different (Latin)
Julianae#Heiligentag Juliana, 16. Februar#Datierung#feast of St Juliana, 16 February
julianischer Kalender#alter Kalender; in katholischen Gebieten bis 1582/83, in den meisten evangelischen Gebieten bis 1700 gebraucht#Datierung#Julian calendar; used in Catholic lands until 1582/83, in most Protestant lands until 1700
Julii#des Juli, im Juli (lat.)#Datierung#of July (Latin)
jun.#junior: der Jüngere (lat.)#Abkürzung#the younger (Latin)
Jungfer#unverheiratete Frau; Titel einer ledigen Frau#Stand#unmarried woman, maiden; title of a single woman
Jungfernkrankheit#Bleichsucht, Chlorose junger Frauen; heute Eisenmangelanämie#Krankheit#green sickness of young women, chlorosis; today iron-deficiency anaemia
Jungfrau#unverheiratete Frau, Mädchen#Stand#maiden, unmarried woman
Junggeselle#lediger Mann<br>auch: junger Handwerksgeselle#Stand#bachelor; also: young journeyman
Jüngling#junger Mann#Allgemein#youth, young man
jüngst#kürzlich; zuletzt#Allgemein#lately; most recently
Jüngstenrecht#Erbrecht, nach dem der jüngste Sohn den Hof erbt#Recht#ultimogeniture, inheritance by the youngest son
Junii#des Juni, im Juni (lat.)#Datierung#of June (Latin)
junior#der Jüngere (zur Unterscheidung vom gleichnamigen Vater)#Latein#the younger (to tell him from a father of the same name)
Junker#junger Adeliger<br>in Preußen: adeliger Gutsbesitzer#Stand#young nobleman; in Prussia: noble landowner
juvenis#junger Mann; in Traueinträgen: lediger junger Mann, Junggeselle#Latein#young man; in marriage entries: bachelor
Kalendae#Kalenden: der erste Tag jedes Monats in der römischen Tageszählung, in Urkunden und Kirchenbüchern bis in die Neuzeit gebraucht; die Tage nach den Iden werden rückwärts auf die Kalenden des folgenden Monats gezählt, den Ausgangstag mitgerechnet (lat.)#Datierung#Kalends: the first day of every month in the Roman count of days, used in charters and church books into modern times; the days after the Ides are counted backwards to the Kalends of the next month, counting the day itself (Latin)
Kalendas#vor den Kalenden: in „ante diem IV Kalendas“ der vierte Tag vor dem Monatsersten, den Ersten mitgezählt (lat.)#Datierung#before the Kalends: in "ante diem IV Kalendas" the fourth day before the first of the month, counting the first itself (Latin)
Kalendis#an den Kalenden, am ersten Tag des Monats; Kalendis Maii: am ersten Mai (lat.)#Datierung#on the Kalends, on the first day of the month; Kalendis Maii: on the first of May (Latin)
Kalkant#tritt die Bälge der Orgel#Beruf#organ blower
Kalkbrenner#brannte Kalkstein (oder See- und Wiesenkalk, an der Küste auch Muschelschalen) im Kalkofen oder Meiler bei etwa 900 bis 1200 °C zu Branntkalk, aus dem gelöscht Mörtel, Putz und Tünche wurden; Kalk brauchten auch Gerber, Seifensieder und Bauern als Dünger; oft nahe großer Baustellen#Beruf#lime burner, who burnt limestone (or lake and meadow marl, on the coast also shells) in a kiln or clamp at about 900 to 1200 °C into quicklime, which slaked gave mortar, plaster and whitewash; lime was also used by tanners, soap boilers and farmers as fertilizer; often near large building sites
kalter Brand#Gangrän, abgestorbenes Gewebe#Krankheit#gangrene, mortification
kaltes Fieber#Wechselfieber, Malaria#Krankheit#ague, malaria
Kaltschmied#Kupferschmied, Kesselschmied (arbeitet ohne Feuer)#Beruf#coppersmith working metal cold
Kaminfeger#Schornsteinfeger (süddeutsch, schweizerisch)#Beruf#chimney sweep (South German, Swiss)
Kaminkehrer#Schornsteinfeger (bayerisch)#Beruf#chimney sweep (Bavarian)
Kammer#unbeheizter Raum, Schlafraum#Allgemein#unheated room, bedroom
Kammerdiener#persönlicher Diener eines Herrn#Beruf#valet, personal servant of a master
Kämmerer#Verwalter der Stadtkasse#Beruf#treasurer, chamberlain
Kammergut#landesherrliches Gut, dessen Einkünfte der Kammer zufließen#Land und Abgaben#princely estate whose revenues go to the treasury
Kammerjungfer#persönliche Dienerin einer Dame (Zofe)#Beruf#lady's maid
Kammmacher#stellt Kämme aus Horn oder Holz her#Beruf#comb maker
Kamp#eingehegtes Feldstück (norddeutsch)#Land und Abgaben#enclosed field (North German)
Kanne#Flüssigkeitsmaß, regional etwa 1 bis 2 Liter#Maß und Münze#can, liquid measure of about 1 to 2 litres by region
Kannengießer#Zinngießer#Beruf#pewterer
Kanon#jährlicher Zins, besonders bei Erbpacht#Land und Abgaben#yearly rent, especially for a hereditary lease
Kanonier#Artillerist#Beruf#gunner
Kantor#leitet Kirchenmusik und Chor, oft zugleich Lehrer#Beruf#cantor, director of church music, often also teacher
Kanzlei#Schreibstube einer Behörde#Allgemein#chancery, office of an authority
Kanzlist#Schreiber in einer Kanzlei#Beruf#clerk in a chancery
Kapitular#stimmberechtigtes Mitglied eines Kapitels#Kirche#voting member of a chapter
Kaplan#Hilfsgeistlicher eines katholischen Pfarrers#Kirche#curate, assistant priest
Karat#Gewicht für Edelsteine; Angabe des Goldgehalts (24 Karat: reines Gold)#Maß und Münze#carat, weight for gems; measure of gold purity (24 carat: pure gold)
Karbunkel#große Eiterbeule#Krankheit#carbuncle
Karfreitag#Freitag vor Ostern#Datierung#Good Friday
Karner#Beinhaus (süddeutsch, österreichisch)#Kirche#charnel house (South German, Austrian)
Karolin#Goldmünze (Pfalz, Bayern, Württemberg) zu 11 Gulden#Maß und Münze#carolin, gold coin (Palatinate, Bavaria, Württemberg) of 11 gulden
Karrenläufer#schob im Bergwerk den Förderkarren mit Erz oder Gestein (Förderarbeiter)#Beruf#pushed the tub with ore or rock in a mine (haulage worker)
Kärrner#Fuhrmann mit Karren#Beruf#carter
Karsamstag#Samstag vor Ostern#Datierung#Holy Saturday
Karsonnabend#Karsamstag, der Tag vor dem Ostersonntag#Datierung#Holy Saturday, the day before Easter Sunday
Käser#machte Käse aus der Milch, auf der Alm oder in einer Dorfkäserei (Sennerei)#Beruf#cheesemaker, on the alpine pasture or in a village dairy
Kastner#Verwalter des herrschaftlichen Getreidespeichers und der Naturalabgaben (süddeutsch)#Beruf#keeper of the lord's granary and dues in kind (South German)
Katarrh#Schleimhautentzündung, Schnupfen, Husten#Krankheit#catarrh
Katarrhalfieber#fieberhafte Erkältung, Grippe (febris catarrhalis)#Krankheit#catarrhal fever: feverish cold, influenza
Kataster#amtliches Verzeichnis der Grundstücke für die Grundsteuer#Land und Abgaben#cadastre, official land register for the land tax
Kate#kleines, einfaches Haus mit wenig oder keinem Land (norddeutsch)#Land und Abgaben#cottage with little or no land (North German)
Katechismus#Lehrbuch des Glaubens in Fragen und Antworten#Kirche#catechism
Käthner#Kätner: Besitzer einer Kate mit wenig oder keinem Land; oft Tagelöhner#Stand#cottager with little or no land; often a day labourer
Kätner#Besitzer einer Kate, eines kleinen Hauses mit wenig oder keinem Land; oft Tagelöhner (norddeutsch)#Stand#cottager holding a small house with little or no land; often a day labourer (North German)
Kattundrucker#bedruckt Baumwollstoffe#Beruf#calico printer
Kaufbrief#Urkunde über einen Kauf#Recht#deed of sale
Kaufmann#Kaufmann, Großhändler (im Unterschied zum Krämer, der im Kleinen verkauft)#Beruf#merchant
Kaviller#Abdecker (mitteldeutsch)#Beruf#knacker (Central German)
Kegel#uneheliches Kind (daher „Kind und Kegel“: eheliche und uneheliche Kinder, die ganze Familie)#Verwandtschaft#illegitimate child (hence "Kind und Kegel": the whole family)
Keichhusten#alte Schreibung von Keuchhusten (Pertussis)#Krankheit#old spelling of whooping cough (pertussis)
Kellner#Verwalter der Einkünfte und Vorräte eines Amtes, Klosters oder Hofes#Beruf#steward in charge of revenues and stores
Kerb#Kirchweihfest (hessisch, pfälzisch)#Datierung#parish fair (Hessian, Palatine)
Kerkerfieber#Fleckfieber in Gefängnissen (Typhus exanthematicus)#Krankheit#gaol fever: epidemic typhus
Kesselflicker#zog über Land und flickte Kessel, Töpfe und Pfannen aus Kupfer und Blech; oft als fahrendes Volk gering geachtet; heute ohne Entsprechung#Beruf#travelled the country mending copper and tin kettles, pots and pans; as itinerants often looked down on; no present-day equivalent
Kesselschmied#trieb aus Kupfer- oder Eisenblech mit dem Hammer Kessel, Braupfannen und große Gefäße und nietete sie; im 19. Jahrhundert auch Hersteller von Dampfkesseln; heute Behälter- und Apparatebauer#Beruf#hammered kettles, brewing pans and large vessels from copper or iron sheet and riveted them; in the 19th century also maker of steam boilers; today tank and apparatus builder
Kessler#Kesselmacher, Kesselflicker#Beruf#kettle maker, tinker
Keuchhusten#Husten in krampfartigen Anfällen mit ziehendem Einatmen, für Säuglinge oft tödlich; auch Stickhusten oder blauer Husten; heute Keuchhusten (Pertussis)#Krankheit#whooping cough, coughing in spasms with a drawn-in whoop, often fatal for infants; also called Stickhusten or blauer Husten; today pertussis
Kgl.#königlich#Abkürzung#royal
Kiepenkerl#wandernder Händler mit der Kiepe (Rückentragkorb), der Waren zwischen Land und Stadt trug, besonders im Münsterland#Beruf#itinerant trader carrying goods in a back basket between country and town, especially in the Münsterland
Kiliani#Kilianstag, 8. Juli#Datierung#St Kilian, 8 July
Kindbett#Wochenbett; als Todesursache: gestorben bei oder nach der Geburt#Krankheit#childbed; as a cause of death: died in or after childbirth
Kindbetterin#Wöchnerin#Allgemein#woman in childbed
Kindbettfieber#Fieber der Wöchnerin nach der Geburt (Wundinfektion)#Krankheit#puerperal fever, childbed fever
Kindbettfriesel#Friesel im Wochenbett; heute meist als Kindbettfieber (Puerperalsepsis) gedeutet#Krankheit#miliary rash in childbed; today mostly read as puerperal fever (sepsis)
Kinderlähmung#Poliomyelitis#Krankheit#infantile paralysis: poliomyelitis
Kinderlehre#Christenlehre#Kirche#catechism class
Kinderschürken#Schürken: Krämpfe, Zuckungen kleiner Kinder (niederdeutsch)#Krankheit#convulsions of small children (Low German)
Kindeskind#Enkel, Enkelin#Verwandtschaft#grandchild
Kindeskinder#Enkel und weitere Nachkommen#Verwandtschaft#grandchildren and further descendants
Kindfrau#Kinderfrau, Wärterin#Beruf#nanny
Kindlein#kleines Kind#Verwandtschaft#little child
Kindsblattern#Pocken bei Kindern#Krankheit#smallpox in children
Kindsmagd#Magd, die die Kinder beaufsichtigt#Beruf#nursemaid
Kindsmord#Tötung eines neugeborenen Kindes durch die Mutter#Recht#infanticide
Kindsmutter#Mutter, besonders eines unehelichen Kindes#Verwandtschaft#mother, especially of an illegitimate child
Kindsnöte#Geburtswehen, schwere Geburt; in Kindsnöten gestorben: bei der Geburt#Krankheit#labour, difficult birth; died in labour: in childbirth
Kindsteil#Erbteil eines Kindes#Recht#child's share of an inheritance
Kindsvater#(angegebener) Vater eines unehelichen Kindes#Verwandtschaft#(named) father of an illegitimate child
Kindtaufe#Taufe eines Kindes und das Fest dazu#Allgemein#christening and its feast
Kinnbackenkrampf#Wundstarrkrampf, Tetanus (besonders bei Neugeborenen)#Krankheit#lockjaw, tetanus (especially in newborns)
Kipperzeit#Zeit der Münzverschlechterung 1618 bis 1623 (Kipper und Wipper)#Maß und Münze#time of debased coinage 1618 to 1623
Kirchenältester#Mitglied des evangelischen Gemeindevorstands#Kirche#elder of a Protestant congregation
Kirchenbuch#Buch der Pfarrei mit Taufen, Trauungen und Begräbnissen#Kirche#parish register of baptisms, marriages and burials
Kirchenbuchauszug#beglaubigte Abschrift eines Eintrags im Kirchenbuch#Allgemein#certified extract of a church-book entry
Kirchenbuße#öffentliche Buße in der Kirche, z. B. nach Unzucht#Recht#public penance in church, e.g. for fornication
Kirchenfabrik#das Vermögen einer Kirche für Bau und Unterhalt des Gotteshauses (fabrica ecclesiae)#Kirche#the church fabric fund for building and upkeep of the church
Kirchenkonvent#württembergisches Sittengericht der Gemeinde aus Pfarrer, Schultheiß und Ältesten (1642 bis 1891)#Kirche#Württemberg parish court on morals of pastor, headman and elders (1642 to 1891)
Kirchenpatron#Inhaber des Patronatsrechts; auch der Heilige, dem die Kirche geweiht ist#Kirche#patron of a living; also the saint to whom the church is dedicated
Kirchenpfleger#Verwalter des Kirchenvermögens#Kirche#churchwarden managing the church's property
Kirchenrechnung#jährliche Abrechnung des Kirchenvermögens#Kirche#annual church accounts
Kirchenstuhl#Sitzplatz in der Kirche, oft gegen Gebühr einer Familie oder einem Hof zugewiesen#Kirche#church pew, often allotted to a family or farm for a fee
Kirchenvorsteher#Mitglied des Kirchenvorstands#Kirche#churchwarden, member of the church council
Kirchenzucht#Aufsicht und Strafen der Kirche über den Lebenswandel der Gemeindeglieder#Kirche#church discipline over the parishioners' conduct
Kirchgang#erster Kirchgang der Wöchnerin nach der Geburt, mit Segnung (Aussegnung)#Kirche#churching, a mother's first going to church after childbirth, with a blessing
Kirchhof#Friedhof um die Kirche#Kirche#churchyard
Kirchner#Küster, Mesner#Beruf#sexton
Kirchsp.#Kirchspiel#Abkürzung#parish
Kirchspiel#Pfarrbezirk, alle zu einer Pfarrkirche gehörenden Orte#Kirche#parish, all places belonging to a parish church
Kirchspielvogt#Vorsteher eines Kirchspiels als Verwaltungs- und Gerichtsbezirk (Holstein, Dithmarschen)#Beruf#head of a parish as a unit of administration and justice (Holstein, Dithmarschen)
Kirchtag#Kirchweihfest (bayerisch, österreichisch)#Datierung#parish fair (Bavarian, Austrian)
Kirchweih#Jahresfest der Kirchweihe, oft mit Markt und Tanz#Datierung#church dedication festival, parish fair
Kirmes#Kirchweihfest#Datierung#parish fair, church dedication festival
Kirta#Kirchweih (bayerisch); die allgemeine Kirchweih in Bayern seit 1866 am dritten Sonntag im Oktober#Datierung#church-dedication feast (Bavarian); the general one in Bavaria from 1866 on the third Sunday of October
Kistler#Tischler (süddeutsch, schweizerisch)#Beruf#joiner (South German, Swiss)
Klafter#Längenmaß der ausgebreiteten Arme, meist 6 Fuß (etwa 1,7 bis 1,9 m)<br>auch Raummaß für Brennholz (etwa 3 bis 4 Kubikmeter)#Maß und Münze#fathom, span of the outstretched arms, mostly 6 feet (about 1.7 to 1.9 m); also a measure of firewood (about 3 to 4 cubic metres)
Klafter Holz#Raummaß für Brennholz; in Preußen rund 3,3 m³, das Wiener Holzklafter rund 3,4 Raummeter#Maß und Münze#cord of firewood; in Prussia about 3.3 cubic metres, the Vienna cord about 3.4 stacked cubic metres
Kleiber#Lehmwerker: füllt die Gefache von Fachwerkwänden mit Lehm#Beruf#dauber, who fills timber-frame walls with clay
kleiner Zehnt#Zehnt von Gemüse, Obst und anderen Früchten#Land und Abgaben#small tithe, on vegetables, fruit and other crops
Kleinhäusler#Häusler mit sehr kleinem Besitz (österreichisch)#Stand#cottager with a very small holding (Austrian)
Kleinknecht#jüngster, unterster Knecht auf einem Hof#Beruf#youngest, lowest farmhand
Kleinmagd#jüngste, unterste Magd auf einem Hof#Beruf#youngest maid on a farm
Kleinschmied#Schlosser, schmiedet feinere Eisenwaren#Beruf#locksmith, smith for fine ironwork
Klempner#Blechschmied#Beruf#tinsmith, plumber
Klftr.#Klafter#Abkürzung#fathom
Klingelbeutel#Sammelbeutel mit Glöckchen für die Kollekte im Gottesdienst#Kirche#collection bag with a little bell used during service
Knabe#Junge#Allgemein#boy
Knäblein#kleiner Junge, neugeborener Sohn#Verwandtschaft#little boy, newborn son
Knappe#Bergmann; Gehilfe (besonders eines Müllers oder Tuchmachers); früher Edelknabe#Beruf#miner; journeyman (especially of a miller or clothier); earlier squire
Knecht#Diener; besonders Bauernknecht, Arbeiter auf einem Hof#Beruf#servant; especially farmhand
Knochenfraß#fortschreitende Zerstörung eines Knochens mit Eiterung: Knochenentzündung (Osteomyelitis), oft Knochentuberkulose#Krankheit#caries of bone: osteomyelitis, often tuberculosis of the bone
Knochenhauer#Metzger (norddeutsch)#Beruf#butcher (North German)
Knopfmacher#fertigte Knöpfe aus Horn, Bein, Holz oder Metall oder umflochtene und überzogene Stoffknöpfe; Stadthandwerk, oft den Posamentierern nahe; heute industriell gefertigt#Beruf#made buttons of horn, bone, wood or metal, or covered and braided fabric buttons; a town craft, often close to the trimmings makers; today made industrially
Köbler#Kleinbauer, Inhaber eines kleinen Anwesens (bayerisch)#Stand#smallholder (Bavarian)
Köchin#Magd oder Angestellte, die für einen Haushalt kochte#Beruf#cook of a household
Kodizill#Nachtrag zu einem Testament#Recht#codicil
Kognaten#Blutsverwandte durch weibliche Linien; auch allgemein Blutsverwandte#Verwandtschaft#cognates, kin through the female line; also blood relatives in general
Kohlenbrenner#Köhler: brannte im Wald Holzkohle im Meiler für Eisenhütten, Schmiede und Glashütten#Beruf#charcoal burner, see Köhler
Köhler#brannte im Wald Holzkohle im Meiler: schichtete Holzscheite zu einem kegelförmigen Haufen, deckte ihn mit Erde luftdicht ab und überwachte Tag und Nacht über Tage bis Wochen den Schwelbrand; die Holzkohle brauchten Eisenhütten, Schmiede und Glashütten, bis sie im 18./19. Jahrhundert von Steinkohle und Koks abgelöst wurde#Beruf#charcoal burner, who made charcoal in the forest in a clamp: stacked logs into a cone, sealed it with earth and watched the smouldering fire day and night for days or weeks; ironworks, smiths and glassworks needed the charcoal until coal and coke replaced it in the 18th/19th century
Kolik#krampfartige Bauchschmerzen#Krankheit#colic
Kollatur#Recht, eine Pfarrstelle zu besetzen#Kirche#right of appointing to a benefice
Kölner Mark#Gewichtsmark von rund 233,8 g Silber, bis 1857 das Grundgewicht des Münzwesens im Reich (Münzfuß: so viele Taler oder Gulden aus einer Mark)#Maß und Münze#Cologne mark: weight of about 233.8 g of silver, until 1857 the basis of German coinage (the standard said how many thalers or guilders were struck from one mark)
Kolon#Hofinhaber, Bauer (westfälisch)#Stand#farmer, holder of a farm (Westphalian)
Kolonist#Siedler, besonders in neu angelegten Dörfern#Stand#colonist, settler in newly founded villages
Kommunikant#wer das Abendmahl oder die Kommunion empfängt#Kirche#communicant
Kommunikantenregister#Verzeichnis der Abendmahlsgäste#Kirche#register of communicants
Kommunion#Empfang des Abendmahls (katholisch); erste Kommunion: erster Empfang#Kirche#communion (Catholic); first communion: first reception
Konfirmand#Jugendlicher, der konfirmiert wird#Kirche#confirmand
Konfirmation#Einsegnung der Jugendlichen und erste Zulassung zum Abendmahl (evangelisch)#Kirche#confirmation (Protestant), first admission to communion
Konkurs#Zusammenbruch eines Schuldners; gerichtliche Verteilung seines Vermögens unter die Gläubiger#Recht#bankruptcy; court distribution of a debtor's property among the creditors
Konsistorium#evangelische Kirchenbehörde; katholisch: bischöfliche Behörde#Kirche#consistory, Protestant church authority; Catholic: bishop's court
Konstabler#Geschützmeister, Artillerist#Beruf#master gunner
Kontagion#Ansteckung; ansteckende Seuche#Krankheit#contagion; contagious epidemic
Kontrakt#Vertrag#Recht#contract
Kontraktenprotokoll#Buch der vor Gericht oder Amt geschlossenen Verträge#Recht#register of contracts made before a court or office
Kontribution#Kriegssteuer; in Preußen die Grundsteuer der Bauern#Land und Abgaben#war levy; in Prussia the land tax of peasants
Konventionsgulden#Gulden nach dem Konventionsfuß von 1753 (Österreich, Bayern und andere Länder): halber Konventionstaler, 60 Kreuzer#Maß und Münze#convention guilder of the 1753 standard (Austria, Bavaria and others): half a convention thaler, 60 kreuzers
Konventionstaler#Taler nach dem Münzfuß der Konvention zwischen Österreich und Bayern von 1753#Maß und Münze#convention thaler, struck to the standard agreed between Austria and Bavaria in 1753
Konventuale#vollberechtigtes Mitglied eines Klosterkonvents#Kirche#full member of a monastic community
Konversion#Übertritt zu einer anderen Konfession#Kirche#conversion to another denomination
Konvertit#wer die Konfession gewechselt hat#Kirche#convert
Kooperator#Hilfspriester eines Pfarrers (österreichisch, bayerisch)#Kirche#assistant priest (Austrian, Bavarian)
Kopfgrind#Ausschlag der Kopfhaut mit Borken: Impetigo, Ekzem oder Favus#Krankheit#crusted scalp eruption: impetigo, eczema or favus
Kopfrose#Rose am Kopf: Erysipel der Kopfhaut oder des Gesichts#Krankheit#erysipelas of the scalp or face
Kopfsteuer#Steuer je Person#Land und Abgaben#poll tax
Kopfstück#Silbermünze zu 20 Kreuzern#Maß und Münze#silver coin of 20 kreuzer
Kopist#Abschreiber von Akten und Urkunden#Beruf#copyist of records and deeds
Koppel#eingezäuntes Weideland#Land und Abgaben#paddock, fenced pasture
Kopulation#Trauung, kirchliche Eheschließung#Kirche#wedding, church marriage
kopuliert#getraut#Kirche#married (in church)
Korbflechter#Korbmacher: flocht Körbe und Flechtwaren aus Weidenruten; heute Flechtwerkgestalter#Beruf#basket maker, see Korbmacher
Korbmacher#flocht aus Weidenruten Körbe, Wannen, Kiepen und später Korbmöbel; auf dem Land oft Winterarbeit der Bauern, am Obermain um Lichtenfels und Michelau seit dem 18. Jahrhundert Heimindustrie, um 1907 mit über 7000 Beschäftigten; heute Flechtwerkgestalter#Beruf#basket maker, who wove baskets, tubs, back-baskets and later wicker furniture from willow rods; in the countryside often farmers' winter work, on the Upper Main around Lichtenfels and Michelau a cottage industry from the 18th century, with over 7000 workers around 1907; today called Flechtwerkgestalter
Kornett#Fähnrich der Reiterei#Beruf#cornet (cavalry ensign)
Korporal#Unteroffizier, Führer einer Korporalschaft#Beruf#corporal
Kossät#Kleinbauer mit Haus und wenig Land, ohne Gespann (brandenburgisch, pommersch)#Stand#cottager without a team (Brandenburg, Pomerania)
Kossäte#Kleinbauer mit Haus und wenig Land, ohne Gespann (brandenburgisch, pommersch)#Stand#cottager without a team (Brandenburg, Pomerania)
Kostkind#Kind, das gegen Kostgeld bei Fremden untergebracht ist#Verwandtschaft#child boarded out for payment
Kotbrechen#Erbrechen von Darminhalt: Zeichen des Darmverschlusses (Ileus, Miserere)#Krankheit#faecal vomiting: sign of bowel obstruction (ileus)
Köthner#Kötner: Kleinbauer mit kleinem Haus und wenig Land#Stand#cottager, smallholder
Kötner#Besitzer eines Kotens (kleinen Hauses) mit wenig Land, Kleinbauer (niedersächsisch)#Stand#cottager, smallholder (Lower Saxon)
Kotsasse#Kleinbauer, Kätner (niederdeutsch)#Stand#cottager (Low German)
Kotten#kleines Haus mit wenig Land (westfälisch)#Land und Abgaben#cottage with little land (Westphalian)
Kötter#Kleinbauer mit Kotten (kleinem Haus) und wenig Land (westfälisch)#Stand#cottager, smallholder (Westphalian)
kr.#Kreuzer#Abkürzung#kreuzer
Krämer#Kleinhändler, Ladenbesitzer#Beruf#shopkeeper, small trader
Krämpfe#Krämpfe; als Todesursache bei Kindern häufig für verschiedene Leiden#Krankheit#convulsions; a common cause of death given for children for various illnesses
Krankenwärter#pflegte Kranke in Spital oder Haus; heute Krankenpfleger#Beruf#attendant of the sick in hospital or home; today nurse
Kranzgeld#Entschädigung, die eine verlassene Verlobte nach der Verführung verlangen konnte#Recht#compensation a jilted fiancée could claim after seduction
Krätze#Hautkrankheit durch Milben (Scabies)#Krankheit#scabies, the itch
Krebs#Krebs; auch andere bösartige Geschwüre#Krankheit#cancer; also other malignant ulcers
Krebsgeschwür#bösartige Geschwulst, Krebs#Krankheit#cancerous growth, cancer
Krebsschaden#Krebsgeschwür#Krankheit#cancerous sore
Kretinismus#angeborene Entwicklungs- und Geistesstörung durch Jodmangel, mit Kropf in Alpentälern verbreitet#Krankheit#cretinism, congenital disorder from iodine deficiency, common with goitre in Alpine valleys
Kretscham#Dorfwirtshaus (schlesisch)#Allgemein#village inn (Silesian)
Kretschmar#Dorfwirt, Schankwirt (schlesisch, sächsisch)#Beruf#village innkeeper (Silesian, Saxon)
Kretschmer#Dorfwirt, Schankwirt (schlesisch, sächsisch)#Beruf#village innkeeper (Silesian, Saxon)
Kreuzauffindung#Kreuzerfindung, 3. Mai#Datierung#Invention of the Cross, 3 May
Kreuzer#kleine Silber-, später Kupfermünze; 60 Kreuzer = 1 Gulden, 1 Kreuzer = 4 Pfennig#Maß und Münze#kreuzer, small silver, later copper coin; 60 kreuzer = 1 gulden, 1 kreuzer = 4 pfennig
Kreuzerhöhung#Fest der Erhöhung des Kreuzes, 14. September#Datierung#Exaltation of the Cross, Holy Rood Day, 14 September
Kreuzquatember#Herbstquatember: Mittwoch, Freitag und Samstag nach dem Fest Kreuzerhöhung#Datierung#autumn Ember Days: Wednesday, Friday and Saturday after Holy Cross Day
Kriebelkrankheit#krampfartige Form der Mutterkornvergiftung (Ergotismus convulsivus) mit Ameisenlaufen („Kriebeln“) in den Gliedern und schmerzhaften Krämpfen, besonders in deutschen Gebieten beschrieben#Krankheit#convulsive ergotism, ergot poisoning with a crawling sensation in the limbs and painful cramps, described especially in German lands
Kriegspest#Seuche im Gefolge von Kriegen, meist Fleckfieber, auch Ruhr#Krankheit#war pestilence, mostly typhus fever, also dysentery
Kriegsvogt#Beistand einer Frau vor Gericht und bei Verträgen#Recht#guardian assisting a woman in court and in contracts
Krone#österreichisch-ungarische Währung seit 1892, in 100 Heller geteilt (2 Kronen für 1 Gulden)#Maß und Münze#Austro-Hungarian krone from 1892, divided into 100 heller (2 kronen for 1 guilder)
Kronentaler#Taler mit Kronen im Gepräge, aus den österreichischen Niederlanden, in Süddeutschland verbreitet#Maß und Münze#crown thaler from the Austrian Netherlands, common in South Germany
Kropf#vergrößerte Schilddrüse#Krankheit#goitre
Krug#Wirtshaus, Schenke (norddeutsch)<br>auch: Trinkgefäß#Allgemein#inn, tavern (North German); also: jug
Krüger#Schankwirt, Dorfwirt (norddeutsch, von Krug: Schenke)#Beruf#publican, village innkeeper (North German)
Krupp#Kehlkopfentzündung mit Atemnot, oft Diphtherie#Krankheit#croup, often diphtheria
Kübler#Böttcher, der Kübel und kleine Gefäße macht#Beruf#cooper making tubs and small vessels
Küfer#Böttcher; auch Kellermeister (südwestdeutsch)#Beruf#cooper; also cellarman (South-West German)
Kuhhirt#Hirt der Kühe (meist der Gemeindeherde)#Beruf#cowherd
Kuhpocken#Pockenerkrankung der Rinder, deren Erreger für die Pockenimpfung (Vakzination) genutzt wurde#Krankheit#cowpox, whose agent was used for smallpox vaccination
Kundschaft#Arbeitszeugnis eines wandernden Gesellen#Recht#certificate of a journeyman on his travels
Kuniberti#Heiligentag Kunibert, 12. November (Köln)#Datierung#feast of St Kunibert, 12 November (Cologne)
Kunigundis#Heiligentag Kunigunde, 3. März#Datierung#feast of St Kunigunde, 3 March
Kunkellehen#Lehen, das auch auf Töchter vererbt werden konnte (Weiberlehen; Kunkel: Spinnrocken)#Land und Abgaben#fief that could pass to daughters too (distaff fief)
Kunkelmagen#Verwandte in weiblicher Linie (Kunkel: Spinnrocken)#Verwandtschaft#kin on the distaff side
Kupferschmied#verarbeitet Kupfer zu Kesseln und Geschirr#Beruf#coppersmith
Kupferstecher#sticht Bilder in Kupferplatten#Beruf#copper engraver
Kurant#Kurantgeld: vollwertige Münzen, deren Silberwert dem Nennwert entsprach, im Gegensatz zur Scheidemünze#Maß und Münze#current money: full-value coins whose silver matched their face value, as opposed to token coins
Kürassier#schwerer Reiter mit Brustpanzer#Beruf#cuirassier
Kurat#Seelsorger einer Kuratie#Kirche#priest in charge of a curacy
Kuratie#Seelsorgebezirk mit eigenem Seelsorger (Kurat), rechtlich noch zu einer Mutterpfarrei gehörig#Kirche#district with its own priest (curate), still legally belonging to a mother parish
Kurator#Pfleger, Vormund für einzelne Angelegenheiten oder für Heranwachsende#Recht#curator, guardian for particular matters or for adolescents
kurhessischer Acker#Flächenmaß in Kurhessen: 150 Quadratruten, 2387 m²#Maß und Münze#Electoral Hessian Acker: 150 square rods, 2387 m²
Kurmede#Todfallabgabe in Westfalen und am Niederrhein: das beste Stück Vieh oder ein Teil des Nachlasses an den Leibherrn#Land und Abgaben#death due in Westphalia and the Lower Rhine: the best beast or part of the estate to the lord
Kürschner#kaufte Rohfelle, richtete sie zu Pelzwerk zu (machte sie geschmeidig, sauber und haltbar) und nähte daraus Pelzmäntel, Pelzfutter, Mützen, Handschuhe und Muffe; ein Saisonhandwerk mit der Hauptzeit von Oktober bis Februar; zünftig seit dem 13. Jahrhundert, oft wohlhabend und ratsfähig; heute Kürschner (Pelzverarbeitung)#Beruf#furrier, who bought raw skins, dressed them into fur (made them supple, clean and durable) and sewed fur coats, fur linings, caps, gloves and muffs; a seasonal craft busiest from October to February; organized in guilds from the 13th century, often prosperous and eligible for the town council
Kurzatmigkeit#Atemnot (Dyspnoe): bei Asthma, Herzschwäche oder Lungenleiden#Krankheit#shortness of breath: in asthma, heart failure or lung disease
Küster#Kirchendiener: läutet, schließt die Kirche, hilft beim Gottesdienst; oft zugleich Lehrer#Beruf#sexton, sacristan; often also schoolmaster
Kutscher#fuhr Kutschen und Wagen für eine Herrschaft oder gegen Lohn#Beruf#drove coaches and carriages for a household or for hire
L#50 (römisches Zahlzeichen)#Latein#50 (Roman numeral)
L. S.#locus sigilli: Stelle des Siegels (lat.)#Abkürzung#place of the seal (Latin)
laborator#Arbeiter, Tagelöhner (lat.)#Beruf#labourer, day labourer (Latin)
laboriosus#arbeitsam, fleißig; in Kirchenbüchern als ehrendes Beiwort vor dem Namen (laboriosus vir: der arbeitsame Mann) (lat.)#Latein#industrious, hard-working; in church books an honorific before the name (Latin)
Lachter#Längenmaß der Bergleute, regional rund 1,9 bis 2,1 m#Maß und Münze#miners' fathom, regionally about 1.9 to 2.1 m
Laetare#vierter Fastensonntag, 3. Sonntag vor Ostern (Mittfasten)#Datierung#fourth Sunday in Lent, third Sunday before Easter (Mid-Lent)
Lagerbuch#Verzeichnis der Güter, Rechte und Abgaben einer Herrschaft (württembergisch)#Land und Abgaben#register of lands, rights and dues (Württemberg)
Lagerfieber#Fleckfieber in Heerlagern (Typhus exanthematicus)#Krankheit#camp fever: epidemic typhus
Lähmung#Verlust der Bewegungskraft eines Körperteils, oft nach Schlaganfall (Paralyse)#Krankheit#paralysis, often after a stroke
Laienbruder#Ordensmann ohne Priesterweihe, der vor allem die Handarbeit im Kloster tat (Konverse)#Kirche#lay brother, monk not ordained who did mainly manual work
Lakai#livrierter Diener eines adeligen oder fürstlichen Hauses#Beruf#liveried footman of a noble or princely household
Lamberti#Lambertustag, 17. September#Datierung#St Lambert, 17 September
lanarius#Wollarbeiter, Wollweber (von lana „Wolle“) (lat.)#Beruf#wool worker, wool weaver (from lana, wool) (Latin)
Landesherr#Herrscher eines Territoriums#Stand#territorial ruler
Landeskind#Einheimischer, Untertan eines Landes von Geburt#Stand#native, subject of a land by birth
Landesverweisung#Ausweisung aus dem Land als Strafe#Recht#banishment from the territory
Landrecht#das allgemeine Recht eines Landes; besonders das Preußische Allgemeine Landrecht von 1794#Recht#the general law of a land; especially the Prussian General Code of 1794
Landreiter#berittener Amtsbote, Polizeidiener eines Amtes#Beruf#mounted officer of a district
Landrichter#Richter eines Landgerichts; in Bayern bis 1862 zugleich Leiter der unteren Verwaltung#Beruf#judge of a district court; in Bavaria until 1862 also head of local administration
Landsasse#Adeliger oder Gutsbesitzer unter der Landeshoheit eines Fürsten (nicht reichsunmittelbar)#Stand#noble or landowner subject to a territorial prince
Landschreiber#Schreiber eines Amtes oder Landes, oft Leiter der Amtskanzlei#Beruf#clerk of a district or territory, often head of its chancery
Landsknecht#Fußsoldat (16. und 17. Jahrhundert)#Beruf#mercenary foot soldier (16th and 17th century)
Landstreicher#Umherziehender ohne festen Wohnsitz#Allgemein#tramp, vagrant
lanifex#Wollweber: webte Stoffe aus Schafwolle (lat.)#Beruf#wool weaver, who wove cloth from sheep's wool (Latin)
lanio#Metzger, Fleischer: schlachtete Vieh und verkaufte das Fleisch (lat.)#Beruf#butcher, who slaughtered livestock and sold the meat (Latin)
lanius#Metzger, Fleischer (Nebenform von lanio) (lat.)#Beruf#butcher (variant of lanio) (Latin)
lapicida#Steinmetz: behaute Werkstein für Bauten, Grabmale und Brunnen (wörtlich Steinhauer) (lat.)#Beruf#stonemason, who dressed stone for buildings, gravestones and fountains (literally stone-cutter) (Latin)
laryngitis#Kehlkopfentzündung (lat.)#Krankheit#laryngitis (Latin)
Lassbauer#Bauer, der ein Lassgut nutzt, ohne Eigentum und oft ohne Erbrecht#Stand#tenant farmer holding land at the lord's will
Lassit#Lassbauer#Stand#tenant farmer holding land at the lord's will
Last#großes Handels- und Schiffsmaß, für Getreide etwa 2 bis 3 Tonnen; regional verschieden#Maß und Münze#last, large measure of trade and shipping, for grain about 2 to 3 tonnes; varying by region
laterarius#Ziegler: formte und brannte Mauerziegel (von later: Ziegelstein) (lat.)#Beruf#brickmaker, who moulded and fired bricks (from later: brick) (Latin)
latomus#Steinmetz, Steinhauer (mittellateinisch, auch lathomus, aus dem Griechischen) (lat.)#Beruf#stonemason, stone-cutter (Medieval Latin, also lathomus, from Greek) (Latin)
Laubtaler#französischer Taler mit Lorbeerzweigen im Gepräge, im 18. Jahrhundert in Südwestdeutschland verbreitet#Maß und Münze#French écu with laurel branches, common in South-West Germany in the 18th century
Laudemium#Abgabe an den Grundherrn bei Besitzwechsel eines Gutes#Land und Abgaben#fine paid to the lord when a holding changes hands
Laurentii#Laurentiustag, 10. August#Datierung#St Lawrence, 10 August
Lazarettfieber#Fleckfieber#Krankheit#hospital fever, typhus
Lebensschwäche#Schwäche eines Neugeborenen, meist bei Frühgeburt#Krankheit#weakness of a newborn, mostly premature
Leberentzündung#Hepatitis#Krankheit#hepatitis
Leberverhärtung#Leberzirrhose#Krankheit#cirrhosis of the liver
Lebküchler#Lebkuchenbäcker#Beruf#gingerbread baker
Lebzelter#Lebkuchenbäcker, oft zugleich Wachszieher und Metsieder (süddeutsch, österreichisch)#Beruf#gingerbread baker, often also chandler and mead maker (South German, Austrian)
led.#ledig#Abkürzung#single, unmarried
ledig#unverheiratet<br>älter auch: frei, ungebunden#Stand#unmarried, single; older also: free, unbound
lediges Kind#uneheliches Kind (süddeutsch)#Verwandtschaft#illegitimate child (South German)
Leerhäusler#Häusler ganz ohne Land#Stand#cottager without any land
Leersölde#Sölde fast ohne Grund (leere Sölde), ein Sechzehntel oder weniger nach dem Hoffuß#Land und Abgaben#cottage holding with almost no land, a sixteenth or less in the Hoffuß
leg.#legitimus, legitima: ehelich (lat.)#Abkürzung#legitimate (Latin)
Legat#Vermächtnis: einzelne Zuwendung im Testament; auch Stiftung für Arme, Kirche oder Schule#Recht#legacy: single gift by will; also an endowment for the poor, church or school
legatum#Vermächtnis, Legat (lat.)#Recht#legacy, bequest (Latin)
legitima#ehelich, rechtmäßig (weiblich)#Latein#legitimate, lawful (feminine)
legitimata#legitimiert, nachträglich für ehelich erklärt (weiblich)#Latein#legitimated (feminine)
Legitimation#Ehelicherklärung eines unehelichen Kindes, durch nachfolgende Ehe der Eltern oder durch Erlass des Landesherrn#Recht#legitimation of an illegitimate child, by the parents' later marriage or by decree of the ruler
legitimatus#legitimiert, nachträglich für ehelich erklärt (männlich)#Latein#legitimated (masculine)
legitimi#ehelich (Mehrzahl)#Latein#legitimate (plural)
legitimiert#für ehelich erklärt#Recht#legitimated
legitimus#ehelich, rechtmäßig (männlich)#Latein#legitimate, lawful (masculine)
Lehen#Gut oder Recht, das ein Herr gegen Treue und Dienste zur Nutzung verleiht#Land und Abgaben#fief, land or right granted by a lord for fealty and service
Lehnbrief#Urkunde über die Verleihung eines Lehens#Recht#deed of enfeoffment
Lehner#Inhaber eines Lehens, eines Viertelhofs nach dem Hoffuß (bayerisch, salzburgisch)#Stand#holder of a Lehen, a quarter farm in the Hoffuß (Bavarian, Salzburg)
Lehnschulze#Dorfschulze, der sein Amt mit einem erblichen, abgabenfreien Lehngut hielt (Mark Brandenburg, Pommern, Mecklenburg); heute Bürgermeister#Beruf#village headman holding office with a hereditary, tax-free fief farm (Brandenburg, Pomerania, Mecklenburg); today mayor
Lehnsherr#Herr, der ein Lehen vergibt#Stand#feudal lord
Lehnsmann#Inhaber eines Lehens, Vasall#Stand#vassal, holder of a fief
Lehrbrief#Bescheinigung über die abgeschlossene Lehre#Recht#certificate of apprenticeship
Lehrjunge#Lehrling#Stand#apprentice
Lehrknabe#Lehrling#Stand#apprentice
Lehrling#Auszubildender bei einem Meister#Stand#apprentice
Leibeigener#persönlich an einen Herrn gebundener Bauer, unfrei#Stand#serf
Leibeigenschaft#persönliche Unfreiheit: Bindung an einen Leibherrn mit Abgaben, Diensten und Heiratsbeschränkungen#Recht#serfdom: personal bondage to a lord, with dues, services and restrictions on marriage
Leibeserbe#leiblicher Nachkomme als Erbe#Recht#heir of the body
Leibgedinge#lebenslanges Nutzungsrecht zur Versorgung, besonders für Altbauern und Witwen: Altenteil#Recht#life estate for maintenance, especially of retired farmers and widows: reserved portion
Leibhenne#jährliche Henne als Zeichen der Leibeigenschaft#Land und Abgaben#yearly hen as a token of bondage
Leibherr#Herr eines Leibeigenen#Recht#lord of a serf
Leibrecht#Leihe eines Hofes auf Lebenszeit des Inhabers (oder mehrerer Leiber), danach fiel er an den Grundherrn zurück#Land und Abgaben#tenure of a farm for the holder's life (or several lives), after which it returned to the lord
Leibschaden#Bruch: Eingeweidebruch, meist Leisten- oder Nabelbruch (Hernie), eingeklemmt oft tödlich#Krankheit#rupture: hernia, mostly inguinal or umbilical, often fatal when strangulated
Leibzins#jährlicher Zins des Leibeigenen an den Leibherrn#Land und Abgaben#yearly due of a bondman to his lord
Leibzucht#Altenteil, lebenslange Versorgung (nordwestdeutsch)#Recht#reserved portion, life maintenance (North-West German)
Leibzüchter#Altbauer, der von der Leibzucht lebt (westfälisch, niedersächsisch)#Stand#retired farmer living on his life portion (Westphalian, Lower Saxon)
Leiche#Leichnam<br>älter auch: Begräbnis, Leichenbegängnis#Allgemein#corpse; older also: funeral
Leichenbegängnis#Begräbnis, Trauerzug#Allgemein#funeral, funeral procession
Leichenbitter#lädt im Auftrag der Familie zum Begräbnis ein#Beruf#funeral inviter
Leichenfrau#Frau, die Verstorbene wusch, ankleidete und aufbahrte (Totenfrau)#Beruf#woman who washed, dressed and laid out the dead
Leichenpredigt#Predigt beim Begräbnis; oft gedruckt mit Lebenslauf#Kirche#funeral sermon; often printed with a life story
Leichenschauer#amtlicher Totenbeschauer, der den Tod und oft die Ursache feststellte#Beruf#official viewer of the dead, who confirmed death and often its cause
Leichenschmaus#Mahl nach der Beerdigung (Leichentrunk, Tröster)#Allgemein#funeral meal after the burial
Leichtfertigkeit#alter Ausdruck für Unzucht, vor allem Beischlaf vor der Ehe#Recht#old term for fornication, above all intercourse before marriage
Leineweber#webte auf dem Handwebstuhl Leinwand aus Flachs- oder Hanfgarn, oft auf dem Land als Nebenerwerb von Kleinbauern und Tagelöhnern, häufig im Lohn aus dem Garn der Bauern; galt bis ins 16. Jahrhundert vielerorts als unehrlich; ein Zentrum war das Ravensberger Land um Bielefeld; seit der Krise um 1830 vom Maschinenleinen aus Irland, England und Belgien verdrängt#Beruf#linen weaver, who wove linen from flax or hemp yarn on a hand loom, often in the countryside as a sideline of smallholders and day labourers, frequently for a wage from the farmers' own yarn; in many places counted as a dishonourable trade until the 16th century; one centre was the Ravensberg country around Bielefeld; displaced from the crisis of about 1830 by machine-made linen from Ireland, England and Belgium
Leinweber#Leineweber: webte Leinwand aus Flachs- oder Hanfgarn, oft auf dem Land als Nebenerwerb#Beruf#linen weaver, see Leineweber
Lenzmonat#März#Datierung#March
Leodegarii#Heiligentag Leodegar, 2. Oktober#Datierung#feast of St Leodegar, 2 October
Leonhardi#Leonhardstag, 6. November#Datierung#St Leonard, 6 November
Leonis#Heiligentag Leo der Große, 11. April#Datierung#feast of St Leo the Great, 11 April
Leopoldi#Heiligentag Leopold, 15. November (Österreich)#Datierung#feast of St Leopold, 15 November (Austria)
Lepra#Aussatz: chronische Infektion mit dem Leprabakterium#Krankheit#leprosy, chronic infection with the leprosy bacillus
Letzte Ölung#Salbung eines Sterbenden mit geweihtem Öl (katholisch)#Kirche#extreme unction (Catholic)
letzter Wille#Testament#Recht#last will
Leumund#Ruf, Ansehen einer Person#Recht#reputation
Leumundszeugnis#Bescheinigung über den guten Ruf#Allgemein#certificate of good conduct
Leutnant#Offizier, Stellvertreter des Hauptmanns#Beruf#lieutenant
lev.#levans, levavit: Pate, hob aus der Taufe (lat.)#Abkürzung#godparent, held at the font (Latin)
levans#der oder die das Kind aus der Taufe hebt: Pate, Patin#Latein#the one who lifts the child from the font: godparent
levantes#die das Kind aus der Taufe heben: die Paten#Latein#those who lift the child from the font: the godparents
levavit#hob (aus der Taufe), d. h. war Pate oder Patin#Latein#lifted (from the font), i.e. stood godparent
levir#Schwager, Bruder des Ehemannes#Latein#brother-in-law, husband's brother
lfd.#laufend (des laufenden Jahres oder Monats)#Abkürzung#current
liber baptizatorum#Taufbuch, Taufregister (Buch der Getauften)#Latein#register of baptisms
liber baro#Freiherr (wörtlich freier Baron) (lat.)#Latein#baron, free lord (Latin)
liber confirmatorum#Firmungs- oder Konfirmationsbuch#Latein#register of confirmations
liber copulatorum#Traubuch, Heiratsregister (Buch der Getrauten)#Latein#register of marriages
liber defunctorum#Sterbebuch, Totenbuch (Buch der Verstorbenen)#Latein#register of burials or deaths
liber mortuorum#Sterbebuch, Totenbuch#Latein#register of deaths
liber natorum#Geburtsregister, Buch der Geborenen#Latein#register of births
liber sepultorum#Begräbnisbuch (Buch der Begrabenen)#Latein#register of burials
liber status animarum#Seelenbuch, Familienbuch der Pfarrei mit allen Haushalten und ihren Mitgliedern#Latein#book of the state of souls, parish census by household
liberi#Kinder (eines Elternpaares)#Latein#children (of a couple)
libertus#Freigelassener (lat.)#Latein#freedman (Latin)
libitinarius#Leichenbestatter (von Libitina, der Göttin der Begräbnisse) (lat.)#Beruf#undertaker (from Libitina, goddess of funerals) (Latin)
libra#Pfund, als Gewicht und als Rechnungsgeld (lat.)#Maß und Münze#pound, as weight and as money of account (Latin)
Lic.#Licentiatus: Lizentiat (akademischer Grad) (lat.)#Abkürzung#licentiate (academic degree) (Latin)
Lichtmess#Mariä Lichtmess, Mariä Reinigung, 2. Februar; auch Ziel- und Dienstbotenwechseltag#Datierung#Candlemas, 2 February; also a term day for payments and servants changing places
Lichtzieher#stellte Kerzen aus Talg (Unschlitt) her, indem er Dochte immer wieder in das geschmolzene Fett tauchte und herauszog oder das Fett in Formen goss; oft zugleich Seifensieder, weil beide Talg verarbeiteten; mit Stearin-, Gas- und elektrischem Licht im 19. Jahrhundert verschwunden#Beruf#tallow chandler, who made candles by dipping wicks again and again into melted tallow or by pouring it into moulds; often also a soap boiler, as both worked tallow; the trade vanished with stearin candles, gas and electric light in the 19th century
lictor#Stadtknecht, Gerichtsdiener, Büttel (lat.)#Beruf#town constable, court servant, beadle (Latin)
lignarius#Holzarbeiter: Holzhauer oder Zimmermann, je nach Zusammenhang (von lignum „Holz“) (lat.)#Beruf#woodworker: woodcutter or carpenter, depending on context (from lignum, wood) (Latin)
lignator#Holzhauer, Holzfäller (von lignum: Holz) (lat.)#Beruf#woodcutter (from lignum: wood) (Latin)
lignicida#Holzhauer, Holzhacker (wörtlich Holzschläger) (lat.)#Beruf#woodcutter (literally wood-feller) (Latin)
linea collateralis#Seitenlinie (lat.)#Latein#collateral line (Latin)
linea recta#gerade Linie (Vorfahren und Nachkommen) (lat.)#Latein#direct line (ancestors and descendants) (Latin)
Linie#kleines Längenmaß, meist ein Zwölftel Zoll (etwa 2 mm)#Maß und Münze#line, a twelfth of an inch (about 2 mm)
linifex#Leineweber: webte Leinwand aus Flachs- oder Hanfgarn (von linum: Flachs) (lat.)#Beruf#linen weaver, who wove linen from flax or hemp yarn (from linum: flax) (Latin)
linitextor#Leineweber (lat.)#Beruf#linen weaver (Latin)
litterae testimoniales#Bescheinigung, Zeugnisbrief (etwa über ledigen Stand oder Aufgebot) (lat.)#Latein#letter of testimony (for instance of single state or banns) (Latin)
loco#an Stelle von, in Vertretung (lat.)#Latein#in place of, as proxy (Latin)
locumtenens#Leutnant; allgemein Stellvertreter (wörtlich Platzhalter) (lat.)#Beruf#lieutenant; generally deputy (literally place-holder) (Latin)
locus#Ort#Latein#place
Lohgerber#gerbt mit Lohe (Eichenrinde) schweres Leder#Beruf#tanner using bark (heavy leather)
Lohmüller#mahlt Eichenrinde zu Lohe für die Gerber#Beruf#tan-bark miller
Lohnkutscher#vermietete Pferd und Wagen mit sich als Fahrer; heute Taxifahrer#Beruf#hired out horse and carriage with himself as driver; today cab driver
Lokalie#österreichisch: unter Joseph II. geschaffene Seelsorgestation mit Lokalkaplan#Kirche#Austrian pastoral station created under Joseph II, served by a local chaplain
Lokalkaplan#Seelsorger einer Lokalie (österreichisch)#Kirche#priest of a Lokalie (Austrian)
Longini#Heiligentag Longinus, 15. März#Datierung#feast of St Longinus, 15 March
lorarius#Riemer: machte Riemen, Zaumzeug und Pferdegeschirr (von lorum: Riemen) (lat.)#Beruf#harness maker, who made straps, bridles and harness (from lorum: strap) (Latin)
Losmann#besitzloser Landarbeiter, Einlieger (ostpreußisch)#Stand#landless labourer, lodger (East Prussian)
Lostag#Tag, nach dessen Wetter man das Wetter der folgenden Zeit vorhersagte (Bauernregel)#Allgemein#day by whose weather the weather to come was foretold (weather lore)
Lot#Gewicht, meist ein Zweiunddreißigstel Pfund (etwa 14 bis 18 Gramm)#Maß und Münze#loth, mostly a thirty-second of a pound (about 14 to 18 grams)
lotrix#Wäscherin (von lavare: waschen) (lat.)#Beruf#washerwoman (from lavare: to wash) (Latin)
Louisdor#französische Goldmünze, in Deutschland etwa 5 Taler wert#Maß und Münze#louis d'or, French gold coin worth about 5 thalers in Germany
Lth.#Lot (Gewicht)#Abkürzung#Lot (weight)
Lucae#Lukastag, 18. Oktober#Datierung#St Luke, 18 October
Luciae#Luzientag, 13. Dezember#Datierung#St Lucy, 13 December
Luciaquatember#Quatember im Advent: Mittwoch, Freitag und Samstag nach dem Fest der heiligen Lucia#Datierung#Advent Ember Days: Wednesday, Friday and Saturday after St Lucy's day
ludimagister#Schulmeister, Lehrer (lat.)#Beruf#schoolmaster (Latin)
ludimoderator#Schulmeister, Schulleiter (lat.)#Beruf#schoolmaster, head of a school (Latin)
ludirector#Schulleiter, Schulmeister (lat.)#Beruf#headmaster, schoolmaster (Latin)
Ludmillae#Heiligentag Ludmilla, 16. September (Böhmen)#Datierung#feast of St Ludmilla, 16 September (Bohemia)
Ludovici#Heiligentag Ludwig der Heilige, 25. August#Datierung#feast of St Louis, 25 August
lues#Seuche (lat.); im engeren Sinn Syphilis#Krankheit#pestilence (Latin); in the narrow sense syphilis
lues venerea#Syphilis (lat.)#Krankheit#venereal disease, syphilis (Latin)
Lumpensammler#sammelt Lumpen (für die Papiermühlen)#Beruf#rag collector
Lungenblutung#Blutung aus der Lunge (Hämoptoe), meist bei Lungentuberkulose#Krankheit#pulmonary haemorrhage, mostly in tuberculosis
Lungenbrand#Lungengangrän: Absterben von Lungengewebe#Krankheit#gangrene of the lung
Lungenentzündung#Pneumonie#Krankheit#pneumonia
Lungenkatarrh#Bronchitis, Entzündung der Bronchien#Krankheit#bronchitis
Lungenlähmung#Versagen der Atmung kurz vor dem Tod; oft bei Lungenentzündung oder im Alter, keine eigene Krankheit (Atemlähmung)#Krankheit#failure of breathing shortly before death; often in pneumonia or old age, not a disease of its own
Lungenpest#Pest mit Befall der Lunge, von Mensch zu Mensch übertragen und fast immer tödlich#Krankheit#pneumonic plague, spread between people and almost always fatal
Lungenschwindsucht#Lungentuberkulose#Krankheit#pulmonary consumption, tuberculosis
Lungensucht#Lungentuberkulose, Schwindsucht#Krankheit#consumption of the lungs, tuberculosis
lustratus#gereinigt; in Kirchenbüchern: getauft#Latein#purified; in parish registers: baptized
Lustseuche#Syphilis#Krankheit#syphilis, pox
Lutheraner#Angehörige der lutherischen Kirche#Kirche#Lutherans
Lutheranus#lutherisch; Lutheraner#Latein#Lutheran
M#1000 (römisches Zahlzeichen); hochgestellt nach einer Zahl: Tausende (iijm = 3000)#Latein#1000 (Roman numeral); raised after a number: thousands (iijm = 3000)
m. c.#mensis currentis: des laufenden Monats (lat.)#Abkürzung#of the current month (Latin)
m. p.#manu propria: eigenhändig (unterschrieben) (lat.)#Abkürzung#with one's own hand (signed) (Latin)
macellarius#Metzger, Fleischverkäufer (von macellum: Fleischmarkt) (lat.)#Beruf#butcher, seller of meat (from macellum: meat market) (Latin)
Machabaeorum#Makkabäer, 1. August#Datierung#feast of the Maccabees, 1 August
Madame#verheiratete Frau gehobenen Standes#Stand#married woman of higher rank
Mag.#Magister: Inhaber des Magistergrades; auch Titel von Lehrern und Geistlichen (lat.)#Abkürzung#Master, holder of a master's degree; also a title of teachers and clergy (Latin)
Magd#weibliche Dienstbotin; besonders Bauernmagd#Beruf#maid; especially farm maid
Mägdlein#kleines Mädchen#Verwandtschaft#little girl
Mage#Verwandter (mittelalterlich)#Verwandtschaft#kinsman (medieval)
Magenentzündung#Gastritis#Krankheit#gastritis
Magenkrampf#krampfartige Magenschmerzen: Magenschleimhautentzündung, Magengeschwür oder Gallenkolik#Krankheit#gastric cramp: gastritis, gastric ulcer or biliary colic
Magenkrebs#Magenkarzinom#Krankheit#stomach cancer
magister#Meister; Lehrer; Inhaber des Magistergrades#Latein#master; teacher; holder of a master's degree
magister postarum#Postmeister: Leiter einer Poststation (lat.)#Beruf#postmaster, head of a post station (Latin)
magistratus#Obrigkeit, Stadtrat, Magistrat (lat.)#Latein#magistracy, town council (Latin)
Magni#Heiligentag Magnus, 6. September (Füssen, Bistum Augsburg)#Datierung#feast of St Magnus, 6 September (Füssen, diocese of Augsburg)
magnificus#Magnifizenz: Anrede für Rektoren einer Universität und Bürgermeister großer Städte (lat.)#Latein#magnificent: address for university rectors and burgomasters of great towns (Latin)
Mahlknecht#Gehilfe des Müllers#Beruf#miller's man
Mahlmüller#Getreidemüller#Beruf#grain miller
Maii#des Mai, im Mai (lat.)#Datierung#of May (Latin)
Maji#des Mai, im Mai (lat.)#Datierung#of May (Latin)
major domus#Meier: Verwalter eines herrschaftlichen Gutes; in fränkischer Zeit der Hausmeier des Königs (lat.)#Beruf#steward of a manor (Meier); in Frankish times the king's mayor of the palace (Latin)
Majorat#Erbfolge des Ältesten; auch das so vererbte Gut#Recht#inheritance by the eldest; also the estate so inherited
majorennis#volljährig, mündig#Latein#of full age
majores#Vorfahren, Ahnen#Latein#ancestors
maldrum#Malter: Getreidemaß (mittellateinisch) (lat.)#Maß und Münze#Malter, grain measure (Medieval Latin) (Latin)
Malefikant#Verbrecher, besonders ein zum Tod Verurteilter#Recht#criminal, especially one condemned to death
Malefiz#schweres Verbrechen; Blutgerichtsbarkeit#Recht#felony; criminal jurisdiction
Maler#strich Häuser, Räume, Möbel und Wagen an oder malte Bilder und Altäre; Anstreicher und Kunstmaler gehörten oft derselben Zunft an, welcher gemeint ist, zeigt der Zusammenhang; heute Maler und Lackierer oder Kunstmaler#Beruf#painted houses, rooms, furniture and carts, or pictures and altars; house painters and artists often belonged to the same guild, the context shows which is meant; today painter and varnisher or artist
Malter#großes Getreidemaß, meist mehrere Scheffel, regional etwa 100 bis 700 Liter#Maß und Münze#large grain measure of several bushels, by region about 100 to 700 litres
Mälzer#machte aus Getreide, meist Gerste, Braumalz: weichte es ein, ließ es auf der Tenne keimen und trocknete es dann auf der Darre; oft in der Brauerei selbst, später in eigenen Mälzereien; heute Brauer und Mälzer#Beruf#maltster, who turned grain, mostly barley, into brewing malt: steeped it, let it sprout on the malting floor and dried it on the kiln; often in the brewery itself, later in separate maltings
Mamerti#Mamertustag, 11. Mai; in Norddeutschland, den Niederlanden und der Schweiz der erste der Eisheiligen#Datierung#St Mamertus, 11 May; in northern Germany, the Netherlands and Switzerland the first of the ice saints
Mamsell#Demoiselle: unverheiratete Frau bürgerlichen Standes; auch Wirtschafterin#Stand#unmarried middle-class woman; also housekeeper
mancipium#Leibeigener, Unfreier (lat.)#Latein#bondman, unfree person (Latin)
Mandel#15 Stück (regional 16); auch ein Haufen von 15 Garben#Maß und Münze#fifteen pieces (in some regions 16); also a stook of 15 sheaves
mane#morgens, früh am Morgen#Latein#in the morning, early
mania#Raserei, Tobsucht (lat.)#Krankheit#mania, madness (Latin)
Mannlehen#Lehen, das nur im Mannesstamm vererbt werden konnte#Land und Abgaben#fief that could pass only in the male line
Mannrecht#Urkunde über eheliche Geburt, Freiheit und guten Ruf#Recht#certificate of legitimate birth, freedom and good name
Mannsbild#Mann#Allgemein#man
Mannsmahd#Wiesenfläche, die ein Mann an einem Tag mähen kann#Maß und Münze#area of meadow a man can mow in a day
Mannsperson#Mann, männliche Person#Allgemein#male person
mansus#Hufe: Bauernstelle mit dem zugehörigen Land (mittellateinisch) (lat.)#Land und Abgaben#hide: peasant holding with its land (Medieval Latin) (Latin)
Mantelkind#vor der Ehe geborenes Kind, das durch die Heirat der Eltern ehelich wird (bei der Trauung „unter den Mantel genommen“)#Verwandtschaft#child born before the marriage and legitimated by the parents' wedding ("taken under the cloak")
Manumission#Freilassung aus der Leibeigenschaft#Recht#manumission
manumissus#freigelassen, aus der Leibeigenschaft entlassen (lat.)#Latein#manumitted, released from bondage (Latin)
mar.#maritus: Ehemann (lat.)#Abkürzung#husband (Latin)
marasmus#Entkräftung, Auszehrung (lat.)#Krankheit#marasmus, wasting (Latin)
marasmus senilis#Altersschwäche (lat.)#Krankheit#senile decay, old age (Latin)
marca#Mark, als Gewicht und als Rechnungsgeld (mittellateinisch) (lat.)#Maß und Münze#mark, as weight and as money of account (Medieval Latin) (Latin)
Marcelli#Heiligentag Marcellus, 16. Januar#Datierung#feast of St Marcellus, 16 January
Marcellini et Petri#Heiligentag Marcellinus und Petrus, 2. Juni#Datierung#feast of St Marcellinus and Petrus, 2 June
marchio#Markgraf (lat.)#Latein#margrave, marquis (Latin)
Marci#Markustag, 25. April#Datierung#St Mark, 25 April
Margarethae#Margarethentag, in Deutschland meist 13. Juli, nach römischem Kalender 20. Juli#Datierung#St Margaret, in Germany mostly 13 July, in the Roman calendar 20 July
Mariä Empfängnis#Unbefleckte Empfängnis Marias, 8. Dezember#Datierung#Immaculate Conception, 8 December
Mariä Geburt#Geburt Marias, 8. September#Datierung#Nativity of Mary, 8 September
Mariä Heimsuchung#Besuch Marias bei Elisabeth, 2. Juli#Datierung#Visitation of Mary, 2 July
Mariä Himmelfahrt#Aufnahme Marias in den Himmel, 15. August#Datierung#Assumption of Mary, 15 August
Mariä Opferung#Darstellung Marias im Tempel, 21. November#Datierung#Presentation of Mary, 21 November
Mariä Reinigung#Lichtmess, 2. Februar#Datierung#Purification of Mary, Candlemas, 2 February
Mariä Verkündigung#Verkündigung des Herrn an Maria, 25. März#Datierung#Annunciation, Lady Day, 25 March
Mariae ad Nives#Maria Schnee, 5. August#Datierung#feast of Our Lady of the Snows, 5 August
Mariae Magdalenae#Maria Magdalena, 22. Juli#Datierung#St Mary Magdalene, 22 July
Mariengroschen#Silbermünze (Niedersachsen, Westfalen) zu 8 Pfennig, 36 auf einen Taler#Maß und Münze#mariengroschen, silver coin (Lower Saxony, Westphalia) of 8 pfennig, 36 to the thaler
Marii et Marthae#Heiligentag Marius und Martha, 19. Januar#Datierung#feast of St Marius and Martha, 19 January
marita#Ehefrau (lat.)#Latein#wife (Latin)
mariti#des Ehemannes (Genitiv)#Latein#of the husband
maritus#Ehemann#Latein#husband
maritus sororis#Schwager: Mann der Schwester (lat.)#Latein#brother-in-law: sister's husband (Latin)
Mark#gemeinsam genutzter Wald und Weide einer Markgenossenschaft; auch Grenze, Gebiet#Land und Abgaben#common woodland and pasture of a mark community; also border, territory
Mark#Gewicht für Gold und Silber (Kölner Mark etwa 234 Gramm)<br>Rechnungs- und Münzeinheit, regional verschieden (Mark lübisch: 16 Schilling); ab 1873 Reichswährung zu 100 Pfennig#Maß und Münze#mark weight for gold and silver (Cologne mark about 234 grams); unit of account and coin varying by region (Lübeck mark: 16 shillings); from 1873 the imperial currency of 100 pfennigs
Mark lübisch#Rechnungsmünze Lübecks und Norddeutschlands zu 16 Schilling#Maß und Münze#Lübeck mark, money of account of northern Germany worth 16 shillings
Markgenosse#Mitglied einer Markgenossenschaft mit Anteil an der gemeinsamen Mark#Land und Abgaben#member of a mark community with a share of the common
Marktmeister#Aufseher über den Markt, der Stände verteilte und Gebühren einzog#Beruf#clerk of the market who assigned stalls and collected fees
Marschall#Hofamt: ursprünglich Aufseher über die Pferde, später Leiter des Hofstaats oder hoher Heerführer#Beruf#marshal, originally master of the horse, later head of the court or high army commander
Marschfieber#Malaria in den Küstenmarschen#Krankheit#marsh fever of the coastal marshes: malaria
Marthae#Heiligentag Martha, 29. Juli#Datierung#feast of St Martha, 29 July
Martii#des März, im März (lat.)#Datierung#of March (Latin)
Martini#Martinstag, 11. November; wichtiger Zins- und Zieltermin, Dienstbotenwechsel#Datierung#Martinmas, 11 November; an important term day, when servants changed places
masculus#männlich; Knabe#Latein#male; boy
Masern#ansteckende Viruskrankheit mit Fieber und fleckigem Ausschlag, besonders bei Kindern und oft tödlich; in älteren Büchern mitunter mit Scharlach und Röteln unter Friesel oder Flecken zusammengefasst; heute Masern (Morbilli)#Krankheit#measles, a contagious viral disease with fever and blotchy rash, especially in children and often fatal; in older registers sometimes lumped with scarlet fever and rubella as Friesel or spots; today measles (morbilli)
Maß#Flüssigkeitsmaß, besonders für Bier und Wein (bayerische Maß 1,069 Liter); regional verschieden#Maß und Münze#liquid measure, especially for beer and wine (Bavarian mass 1.069 litres); varying by region
maßen#da, weil#Allgemein#since, because
mastitis#Brustentzündung, besonders der stillenden Frau (lat.)#Krankheit#mastitis, especially of a nursing mother (Latin)
Mastrecht#Recht, Schweine zur Eichel- und Bucheckernmast in den Wald zu treiben#Land und Abgaben#pannage, right to feed pigs on acorns and beechnuts in the forest
mater#Mutter#Latein#mother
materfamilias#Hausmutter, Frau des Hausvaters (lat.)#Latein#mistress of the household (Latin)
Materialist#Händler mit Gewürzen, Drogen und Farbwaren#Beruf#dealer in spices, drugs and paints
matertera#Tante mütterlicherseits, Schwester der Mutter#Latein#maternal aunt, mother's sister
matertera magna#Großtante: Schwester der Großmutter (lat.)#Latein#great-aunt: grandmother's sister (Latin)
Mathildis#Heiligentag Mathilde, 14. März#Datierung#feast of St Mathilde, 14 March
matr.#matrina: Patin<br>auch: matrimonium: Ehe (lat.)#Abkürzung#godmother; also: marriage (Latin)
matrastra#Stiefmutter (mittellateinisch) (lat.)#Latein#stepmother (Medieval Latin) (Latin)
matricula#Matrikel, Verzeichnis, Register; in Österreich auch das Kirchenbuch#Latein#register, roll; in Austria also the parish register
matrimonio conjuncti#in der Ehe verbunden, getraut#Latein#joined in marriage
matrimonio juncti#in der Ehe verbunden, getraut#Latein#joined in marriage
matrimonium#Ehe#Latein#marriage, matrimony
matrimonium contraxerunt#haben die Ehe geschlossen#Latein#contracted marriage
matrimonium mixtum#Mischehe: Ehe zwischen Katholiken und Nichtkatholiken (lat.)#Latein#mixed marriage between a Catholic and a non-Catholic (Latin)
matrimonium ratum et consummatum#gültig geschlossene und vollzogene Ehe (unauflöslich) (lat.)#Latein#valid and consummated marriage (indissoluble) (Latin)
matrina#Patin, Taufpatin#Latein#godmother
matrinae#Patinnen (Mehrzahl)#Latein#godmothers
matris#der Mutter (Genitiv)#Latein#of the mother
matruelis#Vetter: Sohn des Mutterbruders (lat.)#Latein#cousin: son of the mother's brother (Latin)
Matthaei#Matthäustag, 21. September#Datierung#St Matthew, 21 September
Matthiae#Matthiastag, 24. Februar, im Schaltjahr 25. Februar#Datierung#St Matthias, 24 February, in leap years 25 February
matutina#morgendlich, am Morgen (z. B. hora matutina)#Latein#of the morning (e.g. hora matutina)
Maurer#errichtete und verputzte Mauerwerk aus Natur- oder Ziegelsteinen mit Kalkmörtel, baute Feuerstätten und Gewölbe; im 14. Jahrhundert von den Steinmetzen getrennt, seit dem 13. Jahrhundert zünftig; Saisonarbeit mit vollem Lohn von April bis Oktober und kaum Arbeit im Winter; der Meister beschäftigte Gesellen, Lehrlinge und Handlanger wie Kalklöscher und Mörtelrührer; lat. murarius, caementarius#Beruf#mason, bricklayer, who built and plastered walls of stone or brick with lime mortar and built hearths and vaults; separated from the stonemasons in the 14th century, in guilds from the 13th century; seasonal work with full pay from April to October and hardly any in winter; the master employed journeymen, apprentices and labourers such as lime slakers and mortar mixers
Mauri#Heiligentag Maurus, 15. Januar#Datierung#feast of St Maurus, 15 January
Mauritii#Mauritiustag, 22. September#Datierung#St Maurice, 22 September
Maut#Zoll, Wegegeld#Land und Abgaben#toll
Medardi#Medardustag, 8. Juni#Datierung#St Medard, 8 June
media nocte#um Mitternacht#Latein#at midnight
medicus#Arzt mit Universitätsstudium (Doktor der Medizin), im Unterschied zum handwerklichen Wundarzt (lat.)#Beruf#physician with a university degree (doctor of medicine), as distinct from the craft-trained surgeon (Latin)
Meier#Verwalter eines herrschaftlichen Hofes<br>später: Bauer, der einen Hof zu Meierrecht besitzt (nordwestdeutsch)#Stand#steward of a manor farm; later: farmer holding a farm by Meier tenure (North-West German)
Meierbrief#Urkunde über die Verleihung eines Hofes zu Meierrecht#Land und Abgaben#deed granting a farm by Meier tenure
Meierhof#Hof eines Meiers; herrschaftlicher Wirtschaftshof#Land und Abgaben#farm held by a Meier; manorial home farm
Meierrecht#Besitzrecht an einem Bauernhof gegen Abgaben an den Grundherrn, später meist erblich (nordwestdeutsch)#Land und Abgaben#Meier tenure: holding a farm for dues to the lord, later mostly hereditary (North-West German)
Meile#deutsche Meile, meist etwa 7,4 bis 7,6 km (preußische Meile 7,532 km), regional auch über 9 km#Maß und Münze#German mile, mostly about 7.4 to 7.6 km (Prussian mile 7.532 km), in some regions over 9 km
Meinradi#Heiligentag Meinrad, 21. Januar (Kloster Einsiedeln, Bistum Konstanz)#Datierung#feast of St Meinrad, 21 January (abbey of Einsiedeln, diocese of Konstanz)
Meißner Groschen#Silbergroschen der Markgrafen von Meißen seit dem 14. Jahrhundert#Maß und Münze#Meissen groschen, silver groat of the margraves of Meissen from the 14th century
Meister#Handwerksmeister mit eigener Werkstatt und Zunftrecht; auch Anrede#Stand#master craftsman with his own workshop and guild right; also a form of address
Meisterbrief#Urkunde über die Aufnahme als Meister#Recht#master's certificate
Meisterstück#Probearbeit für die Aufnahme als Meister#Recht#masterpiece, trial work for admission as master
melancholia#Schwermut (lat.)#Krankheit#melancholy (Latin)
Melker#molk die Kühe und versorgte das Milchvieh auf einem Hof oder Gut; heute Tierwirt#Beruf#milker, who milked and tended the dairy cattle on a farm or estate; today livestock keeper
memoratus#erwähnt, genannt#Latein#mentioned
mendica#Bettlerin#Latein#beggar woman
mendicus#Bettler#Latein#beggar
meningitis#Hirnhautentzündung (lat.)#Krankheit#meningitis (Latin)
Mennonit#Angehöriger einer Täufergemeinde (nach Menno Simons)#Kirche#Mennonite
Mennonita#Mennonit#Latein#Mennonite
mens.#mensis, mensium: Monat, Monate (alt) (lat.)#Abkürzung#month, months (old) (Latin)
Menschenblattern#die echten Pocken, im Unterschied zu den Kuhpocken der Impfung#Krankheit#smallpox proper, as distinct from the cowpox of vaccination
menses#Monate#Latein#months
mensis#Monat; des Monats (Genitiv)#Latein#month; of the month
mensis currentis#des laufenden Monats#Latein#of the current month
mensium#(im Alter) von ... Monaten#Latein#of ... months (of age)
mercator#Kaufmann, Händler: handelte mit Waren, meist im Großen (lat.)#Beruf#merchant, trader, mostly on a large scale (Latin)
mercenarius#Lohnarbeiter, Tagelöhner (lat.)#Beruf#hired worker, day labourer (Latin)
meridie#mittags#Latein#at noon
Mesner#Küster (süddeutsch)#Beruf#sexton (South German)
Messerer#Messerschmied (süddeutsch)#Beruf#cutler (South German)
Messerschmied#schmiedete, härtete und schliff Messerklingen und setzte die Griffe an; zünftig, mit großen Zentren wie Solingen, wo Schmied, Schleifer und Reider (Griffmacher) getrennt arbeiteten; heute Schneidwerkzeugmechaniker#Beruf#forged, hardened and ground knife blades and fitted the handles; a guild trade with great centres such as Solingen, where smith, grinder and hafter worked separately; today cutting-tool mechanic
Messidor#Monat des französischen Revolutionskalenders, etwa 19. Juni bis 18. Juli#Datierung#month of the French Republican calendar, about 19 June to 18 July
Messner#Küster (süddeutsch)#Beruf#sexton (South German)
metallicus#Bergmann, Berg- und Hüttenarbeiter (von metallum: Bergwerk, Metall) (lat.)#Beruf#miner, mine or smelter worker (from metallum: mine, metal) (Latin)
metritis#Gebärmutterentzündung (lat.)#Krankheit#inflammation of the womb (Latin)
metrorrhagia#Gebärmutterblutung, Blutfluss der Frauen (lat.)#Krankheit#uterine bleeding (Latin)
Metze#Getreidemaß, regional sehr verschieden (in Preußen ein Sechzehntel Scheffel, der österreichische Metzen etwa 61 Liter)<br>auch: Mahllohn des Müllers#Maß und Münze#grain measure, very different by region (in Prussia a sixteenth of a bushel, the Austrian metzen about 61 litres); also: the miller's toll
Metzen#Getreidemaß (österreichisch etwa 61 Liter)#Maß und Münze#grain measure (Austrian about 61 litres)
Metzger#Fleischer, Schlachter#Beruf#butcher
Metzler#Metzger#Beruf#butcher
mgr.#Mariengroschen#Abkürzung#mariengroschen
Michaelis#Michaelistag, 29. September; wichtiger Zins- und Zieltermin#Datierung#Michaelmas, 29 September; an important term day
Milchbruder#Knabe, der von derselben Amme gestillt wurde wie ein anderes Kind#Verwandtschaft#foster brother nursed by the same wet nurse
Milchfieber#Fieber der Wöchnerin beim Einschießen der Milch#Krankheit#milk fever of a woman after childbirth
Milchschorf#Ausschlag mit Krusten auf dem Kopf von Säuglingen: frühkindliches Ekzem#Krankheit#cradle crust: infantile eczema of the scalp
Milchversetzung#nach alter Lehre in andere Körperteile gewanderte Muttermilch; meist Kindbettfieber oder Brustentzündung#Krankheit#milk metastasis, an old notion of breast milk moved to other parts; mostly puerperal fever or mastitis
miles#Soldat; in mittelalterlichen Urkunden auch Ritter (lat.)#Beruf#soldier; in medieval charters also knight (Latin)
miles dimissus#entlassener Soldat (lat.)#Beruf#discharged soldier (Latin)
miles emeritus#ausgedienter Soldat, Veteran (lat.)#Beruf#veteran, retired soldier (Latin)
miles exauctoratus#abgedankter, aus dem Dienst entlassener Soldat (lat.)#Beruf#soldier released from service (Latin)
miles gregarius#einfacher Soldat (lat.)#Beruf#common soldier (Latin)
mille#tausend#Latein#thousand
millesimo#im tausendsten (Jahr), in Jahreszahlen: tausend#Latein#in the thousandth (year); in dates: one thousand
millesimo octingentesimo#im Jahr achtzehnhundert; mit folgender Zahl die Jahre 1801 bis 1899 (lat.)#Latein#in the year eighteen hundred; with a following number the years 1801 to 1899 (Latin)
millesimo septingentesimo#im Jahr siebzehnhundert; mit folgender Zahl die Jahre 1701 bis 1799 (lat.)#Latein#in the year seventeen hundred; with a following number the years 1701 to 1799 (Latin)
millesimo sexcentesimo#im Jahr sechzehnhundert; mit folgender Zahl die Jahre 1601 bis 1699 (lat.)#Latein#in the year sixteen hundred; with a following number the years 1601 to 1699 (Latin)
millia#Tausende; duo millia: zweitausend (auch milia geschrieben)#Latein#thousands; duo millia: two thousand (also spelt milia)
Milzbrand#Anthrax: von Tieren auf Menschen übertragene bakterielle Infektion#Krankheit#anthrax, bacterial infection passed from animals to man
minderjährig#noch nicht volljährig#Recht#under age
ministerialis#Dienstmann, Ministeriale: ursprünglich unfreier Ritter oder Amtsträger im Dienst eines Herrn (lat.)#Latein#ministerial, originally an unfree knight or official in a lord's service (Latin)
Minorat#Erbfolge des Jüngsten#Recht#inheritance by the youngest
minorennis#minderjährig, unmündig#Latein#under age
Mischehe#Ehe zwischen Angehörigen verschiedener Konfessionen#Kirche#marriage between people of different denominations
Miselsucht#Aussatz, Lepra#Krankheit#leprosy
Miserere#Koterbrechen bei Darmverschluss#Krankheit#miserere, faecal vomiting in bowel obstruction
Misericordias#Sonntag Misericordias Domini: 14 Tage nach dem Ostersonntag#Datierung#Misericordias Sunday: 14 days after Easter Sunday
Misericordias Domini#zweiter Sonntag nach Ostern#Datierung#second Sunday after Easter
Mitgift#Vermögen, das die Braut in die Ehe bringt#Recht#dowry
Mittelknecht#zweiter Knecht auf einem Hof (zwischen Groß- und Kleinknecht)#Beruf#second farmhand
Mittfasten#Mitte der Fastenzeit; Sonntag Laetare#Datierung#Mid-Lent; Laetare Sunday
Mk.#Mark (Währung des Deutschen Reichs seit 1873/76, oder ältere Rechenmark)#Abkürzung#mark (currency of the German Empire from 1873/76, or an older money of account)
Mlt.#Malter (Getreidemaß)#Abkürzung#Malter (grain measure)
modius#Scheffel, Metze: Getreidemaß, regional verschieden (lat.)#Maß und Münze#bushel, Metze: grain measure, regionally different (Latin)
mola#Mühle#Latein#mill
molendinarius#Müller, Betreiber einer Mühle (von molendinum: Mühle) (lat.)#Beruf#miller, keeper of a mill (from molendinum: mill) (Latin)
molendinum#Mühle#Latein#mill
molitor#Müller: mahlte in der Wasser- oder Windmühle Getreide zu Mehl, oft als Pächter der Herrschaft (von mola: Mühle) (lat.)#Beruf#miller, who ground grain into flour in a water or wind mill, often as the lord's tenant (from mola: mill) (Latin)
monachus#Mönch (lat.)#Kirche#monk (Latin)
monasterium#Kloster#Latein#monastery
monialis#Nonne (lat.)#Kirche#nun (Latin)
monstrum#Missgeburt: schwer fehlgebildetes Kind (lat.)#Latein#monstrous birth: severely malformed child (Latin)
morbilli#Masern (lat.)#Krankheit#measles (Latin)
morbus#Krankheit#Latein#illness, disease
morbus Brightii#Brightsche Krankheit: Nierenentzündung (lat.)#Krankheit#Bright's disease: nephritis (Latin)
morbus caducus#Fallsucht: Epilepsie (lat.)#Krankheit#falling sickness: epilepsy (Latin)
morbus comitialis#Epilepsie (lat.)#Krankheit#epilepsy (Latin)
morbus gallicus#Franzosenkrankheit: Syphilis (lat.)#Krankheit#French disease: syphilis (Latin)
Morgen#Flächenmaß, ursprünglich das, was ein Gespann an einem Vormittag pflügt; meist etwa 0,25 bis 0,4 Hektar (preußischer Morgen 0,255 ha)#Maß und Münze#morgen, measure of land originally ploughed by a team in a morning; mostly about 0.25 to 0.4 hectares (Prussian morgen 0.255 ha)
Morgengabe#Geschenk des Ehemannes an die Frau am Morgen nach der Hochzeitsnacht; ihr Eigentum#Recht#morning gift from the husband to his wife after the wedding night; her own property
moribundus#sterbend (lat.)#Latein#dying (Latin)
mors#Tod#Latein#death
morte#durch den Tod; am Tod#Latein#by death
morte subitanea#durch plötzlichen Tod#Latein#by sudden death
mortua#gestorben, tot (weiblich)#Latein#dead, deceased (feminine)
mortua est#ist gestorben (weiblich)#Latein#died (feminine)
mortua nata#tot geboren (Mädchen)#Latein#stillborn (girl)
Mortuarium#Sterbfallabgabe (lat.)#Land und Abgaben#heriot, mortuary (Latin)
mortui#die Toten, die Verstorbenen#Latein#the dead
mortuus#gestorben, tot (männlich)#Latein#dead, deceased (masculine)
mortuus est#ist gestorben (männlich)#Latein#died (masculine)
mortuus natus#tot geboren (Knabe)#Latein#stillborn (boy)
mppria#manu propria: eigenhändig (lat.)#Abkürzung#with one's own hand (Latin)
Mrg.#Morgen (Flächenmaß)#Abkürzung#morgen (measure of land)
Mstr.#Meister#Abkürzung#master craftsman
Mtz.#Metze, Metzen (Getreidemaß)#Abkürzung#Metze (grain measure)
Mühlarzt#Mühlenbauer, der Mühlen baute und ausbesserte (süddeutsch)#Beruf#millwright who built and repaired mills (South German)
Mühlenbann#Pflicht der Untertanen, in einer bestimmten Mühle mahlen zu lassen#Land und Abgaben#mill soke, duty of subjects to grind at a particular mill
Mühlenbauer#baute und reparierte Wasser- und Windmühlen mit ihrem Räderwerk; heute Mühlenbauer im Maschinenbau#Beruf#millwright who built and repaired water and wind mills with their gearing
Mühlknecht#Gehilfe in einer Mühle#Beruf#miller's man
Muhme#Tante, besonders Schwester der Mutter<br>auch allgemein: weibliche Verwandte, Base#Verwandtschaft#aunt, especially mother's sister; also generally: female relative, cousin
mulio#Maultiertreiber, Säumer (lat.)#Beruf#muleteer, packhorse driver (Latin)
Müller#mahlte in der Wasser- oder Windmühle das Getreide der Bauern zu Mehl und Schrot gegen einen Mahllohn in Korn (Metze, Molter); die Mühle gehörte meist dem Grund- oder Landesherrn, der die Bauern an seine Bannmühle band (Mühlenbann, Mahlzwang); der Müller galt lange als Betrüger und vielerorts als unehrlich; zu ihm gehörten Öl-, Säge-, Walk-, Loh- und Papiermüller; heute Müller (Verfahrenstechnologe in der Mühlen- und Futtermittelwirtschaft)#Beruf#miller, who ground the farmers' grain into flour and meal in a water or wind mill for a toll taken in grain; the mill mostly belonged to the lord, who bound the peasants to grind at his mill (mill soke); millers were long suspected of cheating and in many places counted as dishonourable; there were also oil, saw, fulling, tanbark and paper millers
Mumps#Ziegenpeter: Virusinfektion mit Schwellung der Ohrspeicheldrüsen (Parotitis epidemica)#Krankheit#mumps (epidemic parotitis)
Mündel#Minderjähriger oder Entmündigter unter Vormundschaft#Recht#ward
Mündelgeld#Vermögen eines Mündels, vom Vormund zu verwalten und sicher anzulegen#Recht#a ward's money, to be managed and safely invested by the guardian
Mundfäule#Entzündung der Mundschleimhaut#Krankheit#canker of the mouth, stomatitis
mündig#volljährig, rechtlich selbständig#Recht#of age, legally independent
Mündigkeit#Volljährigkeit#Recht#majority, full age
Mundklemme#Kiefersperre, Kinnbackenkrampf: Zeichen des Wundstarrkrampfs (Tetanus), bei Neugeborenen durch den Nabel#Krankheit#lockjaw (trismus), sign of tetanus, in newborns through the navel
Mundschenk#Hofamt: sorgte für Wein und Getränke an der Tafel eines Fürsten; später Ehrentitel#Beruf#cupbearer, court office for wine and drink at a prince's table; later an honorary title
munitus#gestärkt, versehen (mit den Sakramenten)#Latein#fortified (with the sacraments)
Münzfuß#Festlegung, wie viele Münzen aus einer Mark Silber oder Gold geprägt werden#Maß und Münze#coinage standard, how many coins are struck from a mark of silver or gold
murarius#Maurer: errichtete Mauern und Gebäude aus Bruchstein und Ziegeln (von murus: Mauer) (lat.)#Beruf#mason, bricklayer, who built walls and buildings of rubble and brick (from murus: wall) (Latin)
musicus#Musiker, Musikant; oft Stadtmusikus oder Hofmusiker (lat.)#Beruf#musician; often town or court musician (Latin)
Musketier#Fußsoldat mit Muskete#Beruf#musketeer
Musterrolle#Verzeichnis der wehrfähigen Männer#Land und Abgaben#muster roll
Muth#Getreidemaß in Österreich: 30 Metzen, rund 1,84 m³#Maß und Münze#Austrian Muth: 30 Metzen, about 1.84 cubic metres
Muttergut#das Vermögen, das den Kindern aus dem Erbe der Mutter zustand, oft vom Vater bis zur Mündigkeit verwaltet#Recht#the property due to the children from their mother's estate, often held by the father until they came of age
Mutterkirche#Pfarrkirche, zu der Filialen gehören#Kirche#mother church to which daughter churches belong
Mutterkrebs#Gebärmutterkrebs#Krankheit#cancer of the womb
Mutung#Antrag auf Belehnung beim Lehnsherrn; im Bergbau das Gesuch um Verleihung eines Grubenfeldes#Land und Abgaben#request to be enfeoffed; in mining the claim for the grant of a mining field
mutuo consensu#in gegenseitigem Einverständnis#Latein#by mutual consent
N. B.#nota bene: wohlgemerkt (lat.)#Abkürzung#note well (Latin)
N. N.#nomen nescio: Name unbekannt; auch Platzhalter für einen nicht genannten Namen (lat.)#Abkürzung#name unknown; also a placeholder for an unnamed person (Latin)
n. St.#neuen Stils (gregorianisch)#Abkürzung#new style (Gregorian)
Nachbar#Nachbar<br>auch: vollberechtigtes Mitglied einer Dorfgemeinde#Stand#neighbour; also: full member of a village community
Nachgeborener#nach dem Tod des Vaters geborenes Kind (Posthumus); im Adel auch jüngerer Sohn#Verwandtschaft#posthumous child; in the nobility also a younger son
nachgel.#nachgelassen: hinterlassen (nachgelassene Witwe, nachgelassener Sohn)#Abkürzung#surviving (surviving widow, son)
nachgelassen#hinterlassen (z. B. nachgelassene Witwe, nachgelassene Kinder)#Allgemein#surviving, left behind (e.g. surviving widow, surviving children)
Nachlass#Vermögen eines Verstorbenen#Recht#estate of a deceased person
Nachrichter#Scharfrichter, Henker#Beruf#executioner
Nachsteuer#Abgabe beim Wegzug mit Vermögen aus einer Stadt oder Herrschaft#Land und Abgaben#tax on property taken away when leaving a town or lordship
nächstkünftig#nächstkommend#Allgemein#next coming
Nachtwächter#wacht und ruft nachts die Stunden aus, achtet auf Feuer und Diebe#Beruf#night watchman who called the hours
Nadler#fertigte aus Eisen-, Stahl- oder Messingdraht Näh- und Stecknadeln und Kleinwaren wie Haken, Ösen, Ketten, Drahtsiebe und Mausefallen; zünftig seit dem 14. Jahrhundert (Nürnberg), später besonders in Schwabach, Aachen, Altena und Iserlohn; im 19. Jahrhundert von der Nadelfabrik verdrängt#Beruf#needle maker, who made sewing needles and pins from iron, steel or brass wire, and small wares such as hooks, eyes, chains, wire sieves and mousetraps; a guild craft from the 14th century (Nuremberg), later especially in Schwabach, Aachen, Altena and Iserlohn; displaced by needle factories in the 19th century
Nagelschmied#schmiedete aus dünnem Stabeisen im Nageleisen von Hand Nägel, bis zu 50 Sorten (Hufnägel, Schuhnägel, Schiffs- und Schindelnägel), 500 bis 4000 am Tag; in Städten meist den Schmieden angeschlossen, auf Dörfern (Sauerland, Westerwald, Taunus, Hunsrück) oft bäuerlicher Nebenerwerb; im 19. Jahrhundert von der Drahtstiftmaschine verdrängt; auch Nagler#Beruf#nail smith, who forged nails by hand from thin rod iron in a nail header, up to 50 kinds (horseshoe, shoe, ship and shingle nails), 500 to 4000 a day; in towns usually attached to the smiths' guild, in villages (Sauerland, Westerwald, Taunus, Hunsrück) often a farmers' sideline; displaced by wire-nail machines in the 19th century
Näherrecht#Vorkaufsrecht der Verwandten oder Nachbarn beim Verkauf eines Guts (Retrakt, Zugrecht)#Land und Abgaben#right of pre-emption of kin or neighbours when a holding was sold
nat.#natus, nata: geboren (lat.)#Abkürzung#born (Latin)
nata#geboren (von einem Mädchen)#Latein#born (of a girl)
nata est#ist geboren (von einem Mädchen)#Latein#was born (of a girl)
nati#geboren (Mehrzahl)<br>die Geborenen#Latein#born (plural); the born
natione#der Herkunft nach, gebürtig#Latein#by birth, by origin
nativitas#Geburt#Latein#birth
Nativitas Domini#Geburt des Herrn, Weihnachten, 25. Dezember (lat.)#Datierung#Nativity of the Lord, Christmas, 25 December (Latin)
Nativitas Johannis Baptistae#Johannis, 24. Juni#Datierung#feast of the Nativity of St John the Baptist, 24 June
Nativitas Mariae#Mariä Geburt, 8. September (lat.)#Datierung#Nativity of Mary, 8 September (Latin)
natu major#der Ältere (der Geburt nach)#Latein#the elder by birth
natu minor#der Jüngere (der Geburt nach)#Latein#the younger by birth
Naturalien#Abgaben oder Lohn in Erzeugnissen statt Geld#Land und Abgaben#dues or wages in kind
naturalis#natürlich, leiblich; allein gebraucht oft: unehelich#Latein#natural, by blood; used alone often: illegitimate
Naturalisation#Einbürgerung eines Fremden#Recht#naturalisation of a foreigner
natürliches Kind#uneheliches Kind#Verwandtschaft#natural, illegitimate child
natus#geboren (von einem Knaben)#Latein#born (of a boy)
natus est#ist geboren (von einem Knaben)#Latein#was born (of a boy)
nauclerus#Schiffsherr, Schiffsführer (aus dem Griechischen) (lat.)#Beruf#ship master, skipper (from Greek) (Latin)
nauta#Schiffer, Schiffsmann: fuhr auf einem Schiff, meist auf Flüssen (lat.)#Beruf#boatman, sailor, who worked on a vessel, mostly on rivers (Latin)
navicularius#Schiffer, Schiffseigner; auch Flussschiffer (lat.)#Beruf#boatman, ship owner; also river boatman (Latin)
nec non#und auch, sowie (lat.)#Latein#and also (Latin)
necatus#getötet#Latein#killed
necessitas#Not, Notfall#Latein#necessity, emergency
necnon#und auch, sowie (lat.)#Latein#and also (Latin)
Neffe#Sohn des Bruders oder der Schwester<br>älter auch: Enkel#Verwandtschaft#nephew; older also: grandson
negotiator#Handelsmann, Kaufmann (lat.)#Beruf#trader, merchant (Latin)
nempe#nämlich (lat.)#Latein#namely (Latin)
neophytus#Neugetaufter, Neubekehrter#Latein#neophyte, newly baptized convert
nephritis#Nierenentzündung (lat.)#Krankheit#inflammation of the kidneys (Latin)
nepos#Enkel; auch Neffe#Latein#grandson; also nephew
nepos ex fratre#Neffe, Sohn des Bruders#Latein#nephew, brother's son
nepos ex sorore#Neffe, Sohn der Schwester#Latein#nephew, sister's son
neptis#Enkelin; auch Nichte#Latein#granddaughter; also niece
Nerei et Achillei#Heiligentag Nereus und Achilleus, 12. Mai#Datierung#feast of St Nereus and Achilleus, 12 May
Nervenfieber#Typhus (Bauchtyphus), auch Fleckfieber; Fieber mit Benommenheit#Krankheit#nervous fever: typhoid or typhus, fever with stupor
Nervenschlag#Schlaganfall, plötzliche Lähmung#Krankheit#stroke, sudden paralysis
Nervenschwäche#Neurasthenie: Erschöpfung, Reizbarkeit, nervöse Beschwerden#Krankheit#neurasthenia: exhaustion, irritability, nervous complaints
Nesselfieber#Nesselsucht: Urtikaria#Krankheit#nettle rash: urticaria
Nesselsucht#Urtikaria: juckender Ausschlag mit Quaddeln#Krankheit#urticaria, itching rash with weals
netrix#Spinnerin (von nere: spinnen) (lat.)#Beruf#spinner, woman (from nere: to spin) (Latin)
Neubruch#neu gerodetes und urbar gemachtes Land#Land und Abgaben#newly cleared land
Neubruchzehnt#Zehnt von neu gerodetem Land#Land und Abgaben#tithe on newly cleared land
neuen Stils#nach dem gregorianischen Kalender datiert#Datierung#new style, dated by the Gregorian calendar
Neugroschen#sächsische Münze 1840 bis 1873: ein Dreißigstel Taler, 10 Pfennig#Maß und Münze#Saxon new groschen, 1840 to 1873: a thirtieth of a thaler, 10 pfennigs
Neujahr#1. Januar#Datierung#New Year's Day, 1 January
Neukreuzer#Hundertstel des Guldens österreichischer Währung (seit 1857/58)#Maß und Münze#new kreuzer, a hundredth of the Austrian guilder (from 1857/58)
Neustift#bayerisch-österreichische Leiheform: Leihe auf die Lebenszeit des Grundherrn, beim Herrenwechsel neu zu erwerben#Land und Abgaben#Bavarian-Austrian tenure for the lord's lifetime, to be taken up anew when the lord changed
Ngr.#Neugroschen (Sachsen 1840 bis 1873)#Abkürzung#new groschen (Saxony 1840 to 1873)
Nichte#Tochter des Bruders oder der Schwester (alt Niftel, Bruderstochter, Schwestertochter)#Verwandtschaft#niece
Nicolai#Nikolaustag, 6. Dezember#Datierung#St Nicholas, 6 December
Niedergericht#Gericht über geringere Vergehen und bürgerliche Sachen#Recht#lower court for minor offences and civil matters
Nierenentzündung#Nephritis, auch Brightsche Krankheit#Krankheit#nephritis, also Bright's disease
Nießbrauch#Recht, eine fremde Sache zu nutzen und ihre Erträge zu ziehen#Recht#usufruct
Niftel#Nichte; älter auch: Enkelin#Verwandtschaft#niece; older also: granddaughter
Nivôse#Monat des französischen Revolutionskalenders, etwa 21. Dezember bis 19. Januar#Datierung#month of the French Republican calendar, about 21 December to 19 January
Nm.#Nachmittag, nachmittags#Abkürzung#afternoon
nobilis#adelig; edel#Latein#noble
nobilitatus#geadelt, in den Adelsstand erhoben (lat.)#Latein#ennobled (Latin)
nocte#in der Nacht, nachts#Latein#at night
noctu#nachts#Latein#by night
nomen#Name#Latein#name
nomen impositum est#der Name wurde gegeben#Latein#the name given was
nominata#genannt (weiblich)#Latein#named (feminine)
nominatus#genannt (männlich)#Latein#named (masculine)
nomine#mit Namen, namens#Latein#by name, named
non provisus#nicht (mit den Sterbesakramenten) versehen#Latein#not provided (with the last sacraments)
nona#neunte#Latein#ninth
nona decima#neunzehnte (lat.)#Latein#nineteenth (Latin)
Nonae#Nonen: in der römischen Tageszählung der 7. Tag im März, Mai, Juli und Oktober, in den übrigen Monaten der 5. Tag; die Tage davor werden rückwärts auf die Nonen gezählt (lat.)#Datierung#Nones: in the Roman count of days the 7th day in March, May, July and October, in the other months the 5th day; the days before them are counted backwards to the Nones (Latin)
nonagenarius#neunzigjährig#Latein#ninety years old
nonagesimo#im neunzigsten; in Jahreszahlen: 90 (…90), z. B. millesimo septingentesimo nonagesimo = 1790#Latein#in the ninetieth; in years: 90, e.g. millesimo septingentesimo nonagesimo = 1790
nonaginta#neunzig#Latein#ninety
Nonas#vor den Nonen: in „ante diem III Nonas“ der dritte Tag vor den Nonen, die Nonen mitgezählt (lat.)#Datierung#before the Nones: in "ante diem III Nonas" the third day before the Nones, counting the Nones themselves (Latin)
nongentesimo#im neunhundertsten; in Jahreszahlen nach millesimo: 19.. (z. B. millesimo nongentesimo = 1900)#Latein#in the nine hundredth; in years after millesimo: 19.. (e.g. millesimo nongentesimo = 1900)
nongenti#neunhundert (Grundzahl, 900); in Jahreszahlen: mille nongenti = 1900#Latein#nine hundred (cardinal, 900); in years: mille nongenti = 1900
Nonis#an den Nonen (am 7. Tag im März, Mai, Juli und Oktober, sonst am 5. Tag) (lat.)#Datierung#on the Nones (the 7th day in March, May, July and October, otherwise the 5th) (Latin)
nono#am neunten (Tag), im neunten (Jahr): Ordnungszahl 9 im Ablativ, wie sie in Daten steht#Latein#on the ninth (day), in the ninth (year): ordinal 9 in the ablative, as used in dates
nono decimo#am neunzehnten (Tag); auch decimo nono geschrieben#Latein#on the nineteenth (day); also written decimo nono
Norberti#Heiligentag Norbert, 6. Juni (Magdeburg, Prämonstratenser)#Datierung#feast of St Norbert, 6 June (Magdeburg, Premonstratensians)
Nösel#kleines Flüssigkeitsmaß, eine halbe Kanne (Sachsen, Thüringen)#Maß und Münze#small liquid measure, half a Kanne (Saxony, Thuringia)
nota bene#merke wohl, wohlgemerkt#Latein#note well
notandum#zu bemerken ist#Latein#it is to be noted
notarius#Notar; Schreiber (lat.)#Beruf#notary; scribe (Latin)
notha#unehelich geboren (Mädchen)#Latein#born out of wedlock (girl)
nothus#unehelich geboren (Knabe)#Latein#born out of wedlock (boy)
Nottaufe#Taufe in Lebensgefahr des Kindes, oft durch die Hebamme, ohne die üblichen Zeremonien#Kirche#emergency baptism when the child's life is in danger, often by the midwife
novem#neun#Latein#nine
Novembris#des November, im November (lat.)#Datierung#of November (Latin)
noverca#Stiefmutter#Latein#stepmother
Novize#Ordensanwärter in der Probezeit vor dem Gelübde#Kirche#novice in the trial period before vows
nullitas matrimonii#Nichtigkeit der Ehe (lat.)#Latein#nullity of marriage (Latin)
nunc#jetzt#Latein#now
nuntius#Bote, Gerichtsbote; auch Nachricht (lat.)#Beruf#messenger, court messenger; also message (Latin)
nupsit#hat geheiratet (meist von der Frau)#Latein#married (usually of the woman)
nupta#verheiratet (von der Frau)#Latein#married (of a woman)
nuptiae#Hochzeit#Latein#wedding
nurus#Schwiegertochter#Latein#daughter-in-law
nutritius#Ziehvater, Pflegevater (lat.)#Latein#foster father (Latin)
nutrix#Amme: stillte gegen Lohn ein fremdes Kind (lat.)#Beruf#wet nurse, who suckled another's child for pay (Latin)
Nutznießung#Nießbrauch, Nutzungsrecht#Recht#usufruct, right of use
o/o#geschieden (genealogisches Zeichen)#Abkürzung#divorced (genealogical sign)
ob periculum mortis#wegen Todesgefahr#Latein#because of danger of death
ob.#obiit: ist gestorben (lat.)#Abkürzung#died (Latin)
obbemeldet#oben genannt#Allgemein#above-mentioned
Oberförster#Vorgesetzter der Förster eines Reviers#Beruf#head forester
Oberknecht#erster Knecht, Vorarbeiter des Gesindes#Beruf#head farmhand
Obersteiger#oberster Steiger einer Grube, Aufseher der Steiger und Bergleute#Beruf#chief overman of a mine, over the foremen and miners
Obervormundschaft#staatliche oder gerichtliche Aufsicht über die Vormünder#Recht#supervision of guardians by the state or a court
obgedacht#oben erwähnt#Allgemein#above-mentioned
obgemeldet#oben genannt#Allgemein#above-mentioned
obierunt#sind gestorben#Latein#died (plural)
obiit#ist gestorben, verschied#Latein#died
obiit in Domino#ist im Herrn verschieden#Latein#died in the Lord
obitus#Tod, Hinscheiden#Latein#death, decease
obligatio#Schuldverschreibung, Verpflichtung (lat.)#Recht#bond, obligation (Latin)
Obligation#Schuldschein, Schuldverschreibung#Recht#bond, debenture
obolus#Heller, halber Pfennig (lat.)#Maß und Münze#heller, half a penny (Latin)
Obrigkeit#Herrschaft, Behörde#Allgemein#authorities, government
Obrist#Oberst#Beruf#colonel
obrutus#verschüttet (lat.)#Latein#buried alive, crushed under earth or rubble (Latin)
Obsignation#gerichtliche Versiegelung des Nachlasses nach einem Todesfall#Recht#judicial sealing of an estate after a death
obst.#obstetrix: Hebamme (lat.)#Abkürzung#midwife (Latin)
obstetrix#Hebamme#Latein#midwife
occisus#getötet, erschlagen#Latein#killed, slain
Ochsenhirt#hütete die Zugochsen des Dorfes oder eines Gutes auf der Weide, wenn sie nicht im Gespann gingen; meist im Dienst der Gemeinde; heute Tierwirt#Beruf#watched the draught oxen of the village or an estate on the pasture when they were not in harness; mostly employed by the village; today livestock keeper
Ochsenknecht#Knecht, der das Ochsengespann führt#Beruf#farmhand driving the oxen
octava#achte; in der Kirche auch: Oktav, der achte Tag nach einem Fest#Latein#eighth; in church also: octave, the eighth day after a feast
Octava Assumptionis Mariae#Oktav von Mariä Himmelfahrt, 22. August#Datierung#octave of the Assumption, 22 August
octava decima#achtzehnte (lat.)#Latein#eighteenth (Latin)
Octava Epiphaniae#Oktav von Epiphanias, 13. Januar#Datierung#octave of Epiphany, 13 January
Octava Johannis Baptistae#Oktav von Johannis, 1. Juli#Datierung#octave of St John the Baptist, 1 July
Octava Martini#Oktav von Martini, 18. November#Datierung#octave of Martinmas, 18 November
Octava Omnium Sanctorum#Oktav von Allerheiligen, 8. November#Datierung#octave of All Saints, 8 November
Octava Petri et Pauli#Oktav von Peter und Paul, 6. Juli#Datierung#octave of Sts Peter and Paul, 6 July
octavo#am achten (Tag), im achten (Jahr): Ordnungszahl 8 im Ablativ, wie sie in Daten steht#Latein#on the eighth (day), in the eighth (year): ordinal 8 in the ablative, as used in dates
octavo decimo#am achtzehnten (Tag); auch decimo octavo geschrieben#Latein#on the eighteenth (day); also written decimo octavo
octingentesimo#achthundertsten (in Jahreszahlen 18..)#Latein#eight hundredth (in dates 18..)
octingenti#achthundert (Grundzahl, 800); in Jahreszahlen: mille octingenti = 1800#Latein#eight hundred (cardinal, 800); in years: mille octingenti = 1800
octo#acht#Latein#eight
Octobris#des Oktober, im Oktober (lat.)#Datierung#of October (Latin)
octogenarius#achtzigjährig#Latein#eighty years old
octogesimo#im achtzigsten; in Jahreszahlen: 80 (…80), z. B. millesimo septingentesimo octogesimo = 1780#Latein#in the eightieth; in years: 80, e.g. millesimo septingentesimo octogesimo = 1780
octoginta#achtzig#Latein#eighty
Oculi#dritter Fastensonntag, 4. Sonntag vor Ostern#Datierung#third Sunday in Lent, fourth Sunday before Easter
Odiliae#Heiligentag Odilia, 13. Dezember#Datierung#feast of St Odilia, 13 December
oeconomus#Verwalter, Gutsverwalter, Ökonom; im Kloster der Wirtschafter (lat.)#Beruf#steward, estate manager; in a monastery the bursar (Latin)
Ofensetzer#baute Kachelöfen und Herde aus gebrannten Ofenkacheln, Ziegeln und Lehm auf und hielt sie instand; oft zugleich Töpfer (Hafner), der die Kacheln selbst machte; heute Ofen- und Luftheizungsbauer#Beruf#built tiled stoves and hearths from fired stove tiles, bricks and clay and kept them in repair; often also the potter (Hafner) who made the tiles himself; today stove and air-heating builder
Offizialat#geistliches Gericht des Bischofs, zuständig auch für Ehesachen#Kirche#the bishop's church court, also for matrimonial causes
Oheim#Onkel, besonders Bruder der Mutter<br>auch allgemein: männlicher Verwandter#Verwandtschaft#uncle, especially mother's brother; also generally: male relative
Ohm#Weinmaß, etwa 130 bis 160 Liter#Maß und Münze#aam, wine measure of about 130 to 160 litres
Ohm#Onkel, Oheim#Verwandtschaft#uncle
ohngefähr#ungefähr#Allgemein#about, approximately
Oktav#achter Tag nach einem Fest; auch die acht Tage des Festes#Datierung#octave, the eighth day after a feast; also the eight days of a feast
olim#einst, ehemals#Latein#formerly, once
olitor#Gemüsegärtner (von olus: Gemüse, Kohl) (lat.)#Beruf#market gardener, vegetable grower (from olus: vegetables) (Latin)
Ölmüller#presst Öl aus Lein, Raps oder Nüssen#Beruf#oil miller
omnibus sacramentis munitus#mit allen Sterbesakramenten versehen#Latein#fortified with all the sacraments
Omnium Animarum#Allerseelen, 2. November (lat.)#Datierung#All Souls, 2 November (Latin)
Omnium Sanctorum#Allerheiligen, 1. November (lat.)#Datierung#All Saints, 1 November (Latin)
Onkel#Bruder des Vaters oder der Mutter, auch Mann der Tante (alt Oheim, Vetter, Vatersbruder)#Verwandtschaft#uncle
oo#verheiratet (genealogisches Zeichen, ersatzweise für ⚭)#Abkürzung#married (genealogical sign, written instead of ⚭)
operarius#Arbeiter, Tagelöhner (lat.)#Beruf#worker, day labourer (Latin)
Opfermann#Küster (westfälisch, rheinisch)#Beruf#sexton (Westphalian, Rhenish)
opifex#Handwerker, Arbeiter (lat.)#Beruf#craftsman, workman (Latin)
opilio#Schäfer: hütete die Schafherde, oft im Dienst der Gemeinde oder eines Guts (lat.)#Beruf#shepherd, who kept the flock, often employed by the village or an estate (Latin)
oppidanus#Einwohner einer Stadt, Städter#Latein#townsman
oppidum#Stadt (meist eine kleinere)#Latein#town (usually a small one)
orbus#verwaist; kinderlos#Latein#orphaned; childless
Ordinariat#bischöfliche Verwaltungsbehörde einer Diözese#Kirche#episcopal administration of a diocese
organarius#Orgelbauer (von organum: Orgel) (lat.)#Beruf#organ builder (from organum: organ) (Latin)
organista#Organist: spielte die Kirchenorgel, oft zugleich Lehrer oder Küster (lat.)#Beruf#organist, who played the church organ, often also schoolmaster or sexton (Latin)
organoedus#Organist (humanistisches Latein, aus dem Griechischen) (lat.)#Beruf#organist (humanist Latin, from Greek) (Latin)
Orgelbauer#baute, stimmte und pflegte Kirchenorgeln mit Gehäuse, Windladen, Bälgen und Pfeifen aus Zinn, Blei und Holz; zog oft für Monate von Kirche zu Kirche; heute Orgel- und Harmoniumbauer#Beruf#built, tuned and maintained church organs with case, wind chests, bellows and pipes of tin, lead and wood; often moved for months from church to church; today organ builder
oriunda#gebürtig aus, stammend aus (weiblich)#Latein#native of, originating from (feminine)
oriundus#gebürtig aus, stammend aus (männlich)#Latein#native of, originating from (masculine)
orphana#Waise (Mädchen) (lat.)#Latein#orphan girl (Latin)
orphanus#Waise, Waisenkind#Latein#orphan
Ort#Viertel einer Münze oder eines Maßes (z. B. Ortstaler: ein Viertel Taler)#Maß und Münze#quarter of a coin or measure (e.g. ortstaler: a quarter thaler)
orta#geboren, entsprossen; stammend aus (weiblich)#Latein#born, sprung from; originating from (feminine)
ortus#geboren, entsprossen; stammend aus (männlich)#Latein#born, sprung from; originating from (masculine)
ossarium#Beinhaus, Karner (lat.)#Latein#ossuary, charnel house (Latin)
Osterdienstag#dritter Ostertag, 2 Tage nach dem Ostersonntag#Datierung#Easter Tuesday, 2 days after Easter Sunday
Ostermonat#April#Datierung#April
Ostermontag#Montag nach Ostern#Datierung#Easter Monday
Ostern#Fest der Auferstehung, am Sonntag nach dem ersten Frühlingsvollmond (22. März bis 25. April)#Datierung#Easter, on the Sunday after the first full moon of spring (22 March to 25 April)
österreichische Meile#Postmeile: 4000 Klafter, 7,586 km#Maß und Münze#Austrian (post) mile: 4000 fathoms, 7.586 km
österreichisches Joch#Katastraljoch: 1600 Quadratklafter, 5755 m²#Maß und Münze#Austrian Joch: 1600 square fathoms, 5755 m²
Ostersonnabend#Karsamstag, der Tag vor dem Ostersonntag#Datierung#Holy Saturday, the day before Easter Sunday
Ostersonntag#Tag der Auferstehung, der erste Sonntag nach dem ersten Frühlingsvollmond (Berechnung nach dem julianischen oder gregorianischen Kalender)#Datierung#Easter Sunday, the first Sunday after the first full moon of spring (reckoned by the Julian or Gregorian calendar)
Ostertag#Ostersonntag#Datierung#Easter Day
Oswaldi#Heiligentag Oswald, 5. August#Datierung#feast of St Oswald, 5 August
Othmari#Heiligentag Othmar, 16. November#Datierung#feast of St Othmar, 16 November
Oxhoft#Weinfass, etwa 200 bis 240 Liter#Maß und Münze#hogshead, wine cask of about 200 to 240 litres
P.#Pater (Ordenspriester); Pastor#Abkürzung#Father (priest of an order); pastor
p. m.#piae memoriae: frommen Angedenkens, verstorben<br>post meridiem: nachmittags (lat.)#Abkürzung#of pious memory, deceased; after noon (Latin)
p. p.#praemissis praemittendis: unter Voranstellung des Gebührenden (Ersatz für Titel und Anrede)<br>auch: perge perge: und so weiter (lat.)#Abkürzung#the proper titles being put first (instead of titles and address); also: and so on (Latin)
P. T.#pleno titulo: mit vollem Titel (statt der Aufzählung der Titel) (lat.)#Abkürzung#with full title (instead of listing the titles) (Latin)
Pacht#Nutzung eines Gutes gegen Zins auf Zeit#Land und Abgaben#lease
pacta dotalia#Ehevertrag, Heiratsabrede über das Vermögen (lat.)#Latein#marriage settlement on property (Latin)
paedagogus#Erzieher, Hauslehrer (aus dem Griechischen) (lat.)#Beruf#tutor, private teacher (from Greek) (Latin)
paganus#Dorfbewohner, Landbewohner; kirchlich auch Heide (lat.)#Latein#villager, countryman; in church usage also pagan (Latin)
pagina#Seite (lat.)#Latein#page (Latin)
pagus#Dorf; Gau#Latein#village; district
Palmarum#Palmsonntag, Sonntag vor Ostern#Datierung#Palm Sunday, the Sunday before Easter
Palmsonntag#Sonntag vor Ostern#Datierung#Palm Sunday
Palmtag#Palmsonntag, 7 Tage vor dem Ostersonntag#Datierung#Palm Sunday, 7 days before Easter Sunday
panaritium#Fingerwurm, eitrige Fingerentzündung (lat.)#Krankheit#whitlow (Latin)
Pancratii#Pankratiustag, 12. Mai; im Süden der erste der Eisheiligen (im Norden zählt Mamertus am 11. Mai als erster)#Datierung#St Pancras, 12 May; in the south the first of the ice saints (in the north Mamertus on 11 May comes first)
pandoxator#Brauer (mittellateinisch, von pandoxare: brauen) (lat.)#Beruf#brewer (Medieval Latin, from pandoxare: to brew) (Latin)
panifex#Bäcker, Brotbäcker (wörtlich „Brotmacher“) (lat.)#Beruf#baker (literally "bread-maker") (Latin)
pannifex#Tuchmacher: stellte Wolltuch her (von pannus: Tuch) (lat.)#Beruf#clothier, maker of woollen cloth (from pannus: cloth) (Latin)
pannitonsor#Tuchscherer (von pannus: Tuch, tondere: scheren) (lat.)#Beruf#cloth shearer (from pannus: cloth, tondere: to shear) (Latin)
Pantaleonis#Heiligentag Pantaleon, 27. Juli#Datierung#feast of St Pantaleon, 27 July
Papiermark#die Mark der Inflationszeit (1914 bis 1923), immer weniger wert#Maß und Münze#paper mark of the inflation years (1914 to 1923), ever less in value
Papiermüller#stellt Papier aus Lumpen her#Beruf#paper maker (at a paper mill)
par.#parochus: Pfarrer; parochia: Pfarrei (lat.)#Abkürzung#parish priest; parish (Latin)
paralysis#Lähmung (lat.)#Krankheit#palsy, paralysis (Latin)
paranymphus#Brautführer (aus dem Griechischen) (lat.)#Latein#groomsman, best man (from Greek) (Latin)
Parasceve#Karfreitag (lat.)#Datierung#Good Friday (Latin)
parens#Elternteil, Vater oder Mutter#Latein#parent
Parentation#Leichenrede, Trauerrede#Kirche#funeral oration
parentela#Verwandtschaft, Sippe (lat.)#Latein#kindred, family (Latin)
parentes#Eltern#Latein#parents
parentibus ignotis#von unbekannten Eltern (Findelkind) (lat.)#Latein#of unknown parents (foundling) (Latin)
parentum#der Eltern (Genitiv)#Latein#of the parents
parochia#Pfarrei, Kirchspiel#Latein#parish
parochianus#Pfarrkind, Angehöriger der Pfarrei#Latein#parishioner
Parochie#Pfarrei, Kirchspiel#Kirche#parish
parochus#Pfarrer (lat.)#Kirche#parish priest (Latin)
parotitis#Mumps, Ziegenpeter (Entzündung der Ohrspeicheldrüse) (lat.)#Krankheit#mumps (inflammation of the parotid gland) (Latin)
partus#Geburt, Entbindung; auch das Neugeborene#Latein#birth, delivery; also the newborn
partus difficilis#schwere Geburt (lat.)#Krankheit#difficult birth (Latin)
partus praematurus#Frühgeburt (lat.)#Krankheit#premature birth (Latin)
Pascha#Ostern (lat.)#Datierung#Easter (Latin)
pascua#Weide, Weideland (lat.)#Land und Abgaben#pasture (Latin)
Passionssonntag#Sonntag Judica, 14 Tage vor dem Ostersonntag (Dominica Passionis)#Datierung#Passion Sunday (Judica), 14 days before Easter Sunday
pastor#Hirte, besonders Schaf- oder Viehhirt (Grundbedeutung, in Kirchenbüchern häufig als Beruf eines Dorfbewohners)<br>Pfarrer, Seelsorger (besonders evangelisch); welcher gemeint ist, zeigt der Zusammenhang: ein Hirte steht unter den Gemeindegliedern, der Pfarrer meist als Amtsträger der Pfarrei (lat.)#Beruf#herdsman, especially shepherd (the basic sense, often an occupation of a villager in church books); parish priest, pastor (especially Protestant); the context tells which: the herdsman appears among the parishioners, the pastor as the office-holder of the parish (Latin)
Pastor#Pfarrer (besonders evangelisch)#Kirche#pastor
pastor ovium#Schäfer, Schafhirt (wörtlich Hirt der Schafe; nicht der Pfarrer) (lat.)#Beruf#shepherd (literally herdsman of the sheep; not the pastor) (Latin)
Pate#Taufpate; Zeuge bei der Taufe#Verwandtschaft#godparent, sponsor at baptism
Patenkind#Kind im Verhältnis zu seinem Paten (Göd, Gote, Gevatter)#Verwandtschaft#godchild
Pater#Ordenspriester (Vater)#Kirche#priest of a religious order (Father)
pater#Vater#Latein#father
pater ignotus#Vater unbekannt#Latein#father unknown
pater incertus#Vater ungewiss#Latein#father uncertain
pater putativus#vermeintlicher, angeblicher Vater#Latein#putative, reputed father
paterfamilias#Hausvater, Familienoberhaupt#Latein#head of the household
Paternostermacher#drechselte Perlen für Rosenkränze (Paternoster) aus Bein, Holz, Bernstein oder Koralle#Beruf#turned beads for rosaries from bone, wood, amber or coral
Patin#Taufpatin#Verwandtschaft#godmother
patr.#patrinus, patrini: Pate, Paten (lat.)#Abkürzung#godparent(s) (Latin)
patraster#Stiefvater (mittellateinisch) (lat.)#Latein#stepfather (Medieval Latin) (Latin)
patre ignoto#bei unbekanntem Vater#Latein#the father being unknown
Patricii#Heiligentag Patrick, 17. März#Datierung#feast of St Patrick, 17 March
Patrimonialgericht#Gericht des Gutsherrn über seine Untertanen#Recht#manorial court of the estate owner
patrini#Paten, Taufpaten (Mehrzahl; oft auch Pate und Patin zusammen)#Latein#godparents (plural; often godfather and godmother together)
patrinus#Pate, Taufpate#Latein#godfather
patris#des Vaters (Genitiv)#Latein#of the father
Patrizier#Angehöriger der ratsfähigen Oberschicht einer Stadt#Stand#patrician, member of a town's ruling families
Patronat#Recht, einen Pfarrer vorzuschlagen oder einzusetzen, verbunden mit Baupflichten#Kirche#patronage, right of presenting a parish priest, with duties of building upkeep
Patrozinium#Schutzherrschaft eines Heiligen über eine Kirche; auch dessen Festtag, an dem die Kirche ihr Patronatsfest feiert#Kirche#patronage of a saint over a church; also his feast day, kept as the church's patronal feast
patruelis#Vetter väterlicherseits, Sohn des Vaterbruders#Latein#paternal cousin, son of the father's brother
patruus#Onkel väterlicherseits, Bruder des Vaters#Latein#paternal uncle, father's brother
patruus magnus#Großonkel väterlicherseits: Bruder des Großvaters (lat.)#Latein#great-uncle on the father's side: grandfather's brother (Latin)
Pauli Bekehrung#Pauli Bekehrung, 25. Januar#Datierung#Conversion of St Paul, 25 January
Pauli Eremitae#Heiligentag Paulus der Einsiedler, 15. Januar#Datierung#feast of St Paul the Hermit, 15 January
pauper#arm; der Arme#Latein#poor; the poor person
Pechler#sammelt Harz und siedet daraus Pech#Beruf#resin gatherer, pitch maker
Pechsieder#kochte in der Pechhütte im Wald das vom Pechler gesammelte Baumharz von Fichten und Kiefern zu Pech, Terpentinöl und Kolophonium; das Pech brauchten Brauer zum Auspichen der Fässer, Schuster und Sattler für den Zwirn, Fuhrleute als Wagenschmiere und Schiffbauer zum Abdichten; im 19. Jahrhundert weitgehend verschwunden#Beruf#pitch boiler, who in a forest pitch hut boiled the spruce and pine resin gathered by the resin tapper into pitch, turpentine and rosin; brewers needed the pitch to line casks, shoemakers and saddlers for their thread, carters as axle grease and shipbuilders for caulking; the trade largely vanished in the 19th century
pecuarius#Viehhirt, Viehhalter (von pecus: Vieh) (lat.)#Beruf#herdsman, cattle keeper (from pecus: livestock) (Latin)
pedes#Fußsoldat, Infanterist (lat.)#Beruf#foot soldier, infantryman (Latin)
peinliche Frage#Folter zur Erzwingung eines Geständnisses#Recht#judicial torture to extort a confession
Pelagii#Heiligentag Pelagius, 28. August (Bistum Konstanz)#Datierung#feast of St Pelagius, 28 August (diocese of Konstanz)
Pellagra#Mangelkrankheit durch einseitige Maiskost (Niacinmangel), etwa in Oberitalien#Krankheit#deficiency disease from a diet of maize (lack of niacin), for instance in northern Italy
pellifex#Kürschner: verarbeitete Felle zu Pelzwerk (lat.)#Beruf#furrier, who made pelts into furs (Latin)
pellio#Kürschner: verarbeitete Felle zu Pelzkleidung und Futter (von pellis: Fell) (lat.)#Beruf#furrier, who made pelts into fur garments and linings (from pellis: pelt) (Latin)
pelliparius#Kürschner (mittellateinisch, von pellis: Fell) (lat.)#Beruf#furrier (Medieval Latin, from pellis: pelt) (Latin)
Pentecoste#Pfingsten (lat.)#Datierung#Pentecost (Latin)
Pentecostes#Pfingsten: 49 Tage nach dem Ostersonntag (lat.)#Datierung#Pentecost, Whitsunday: 49 days after Easter Sunday (Latin)
penultima#vorletzte (lat.)#Latein#last but one (Latin)
penultimo#am vorletzten (Tag) (lat.)#Latein#on the last day but one (Latin)
peperit#hat geboren, gebar (lat.)#Latein#gave birth (Latin)
per procuratorem#durch einen Stellvertreter (etwa beim abwesenden Paten) (lat.)#Latein#by proxy (for instance for an absent godparent) (Latin)
per subsequens matrimonium#durch die nachfolgende Ehe (der Eltern legitimiert)#Latein#by the subsequent marriage (of the parents, legitimated)
per verba de praesenti#durch Worte der Gegenwart, d. h. mit dem jetzt gegebenen Jawort (gültige Eheschließung)#Latein#by words of the present, i.e. with consent given now (a valid marriage)
peregrinus#Fremder, Durchreisender; Pilger#Latein#stranger, traveller; pilgrim
Pergamenter#stellt Pergament her#Beruf#parchment maker
pericarditis#Herzbeutelentzündung (lat.)#Krankheit#pericarditis (Latin)
perillustris#hocherlaucht, sehr erlaucht (Titel)#Latein#most illustrious (title)
peripneumonia#Lungenentzündung (lat.)#Krankheit#pneumonia (Latin)
peritonitis#Bauchfellentzündung (lat.)#Krankheit#peritonitis (Latin)
perityphlitis#Blinddarmentzündung (ältere Bezeichnung) (lat.)#Krankheit#appendicitis (older name) (Latin)
Perpetuae et Felicitatis#Heiligentag Perpetua und Felicitas, 7. März#Datierung#feast of St Perpetua and Felicitas, 7 March
Personenstandsgesetz#Reichsgesetz von 1875: Standesämter und Zivilehe im ganzen Deutschen Reich seit 1876 (in Preußen seit 1874)#Recht#imperial law of 1875: civil registry offices and civil marriage in the whole German Empire from 1876 (in Prussia from 1874)
pertussis#Keuchhusten (lat.)#Krankheit#whooping cough (Latin)
Perückenmacher#knüpfte Perücken aus Menschen- oder Pferdehaar, frisierte und puderte sie; blühte im 17. und 18. Jahrhundert, als Perücken Mode waren, oft zugleich Friseur; heute Friseur, Perückenmacher beim Theater#Beruf#knotted wigs from human or horse hair, dressed and powdered them; flourished in the 17th and 18th centuries when wigs were fashionable, often also a hairdresser; today hairdresser, wigmaker for the theatre
Pest#Pest; allgemein jede große tödliche Seuche#Krankheit#plague; generally any great deadly epidemic
Pestilenz#Pest, Seuche#Krankheit#pestilence, plague
pestis#Pest (lat.)#Krankheit#plague (Latin)
Petechialfieber#Fleckfieber (nach den Petechien, punktförmigen Hautblutungen)#Krankheit#petechial fever: epidemic typhus (after the pinpoint skin bleedings)
Peter und Paul#Fest der Apostel Petrus und Paulus, 29. Juni#Datierung#SS Peter and Paul, 29 June
Petri ad vincula#Petri Kettenfeier, 1. August (lat.)#Datierung#St Peter in Chains, 1 August (Latin)
Petri et Pauli#Peter und Paul, 29. Juni#Datierung#SS Peter and Paul, 29 June
Petri Kettenfeier#Petri Kettenfeier, 1. August#Datierung#St Peter in Chains, Lammas, 1 August
Petri Martyris#Heiligentag Petrus Martyr, 29. April#Datierung#feast of St Petrus Martyr, 29 April
Petri Stuhlfeier#Kathedra Petri, 22. Februar#Datierung#Chair of St Peter, 22 February
Petronillae#Heiligentag Petronilla, 31. Mai#Datierung#feast of St Petronilla, 31 May
pf.#Pfennig#Abkürzung#pfennig, penny
Pfaffenfastnacht#Sonntag Estomihi, 49 Tage vor dem Ostersonntag (Herrenfastnacht)#Datierung#Estomihi Sunday, 49 days before Easter Sunday
Pfahlbürger#Bürger einer Stadt, der außerhalb der Mauern wohnt#Stand#citizen living outside the town walls
Pfarrei#Seelsorgebezirk eines Pfarrers#Kirche#parish
Pfarrer#Geistlicher einer Pfarrei#Kirche#parish priest, pastor
Pfarrhof#Pfarrhaus mit Hof und Gut#Kirche#parsonage with farm
Pfarrverweser#Verwalter einer freien Pfarrstelle#Kirche#administrator of a vacant parish
Pfd.#Pfund#Abkürzung#pound
Pfeifer#spielte die Querpfeife oder Schalmei: beim Militär mit dem Trommler für Marsch und Signale, sonst als Spielmann bei Hochzeiten und Festen; heute Musiker#Beruf#played the fife or shawm: in the army together with the drummer for marching and signals, otherwise as a minstrel at weddings and feasts; today musician
Pfennig#kleine Münze; 12 Pfennig = 1 Groschen; ab 1873 ein Hundertstel Mark#Maß und Münze#penny, small coin; 12 pfennig = 1 groschen; from 1873 a hundredth of a mark
Pferdeknecht#Knecht, der die Pferde versorgt und mit ihnen pflügt und fährt#Beruf#farmhand in charge of the horses
Pferdner#Bauer, der Pferde hält und Spanndienste leistet#Stand#farmer keeping horses and owing team service
Pfingstdienstag#dritter Pfingsttag, 51 Tage nach dem Ostersonntag#Datierung#Whit Tuesday, 51 days after Easter Sunday
Pfingsten#Fest der Ausgießung des Heiligen Geistes, 7. Sonntag nach Ostern (49 Tage nach Ostersonntag)#Datierung#Whitsun, Pentecost, seventh Sunday after Easter
Pfingstmontag#Montag nach Pfingsten#Datierung#Whit Monday
Pfingstquatember#Quatember nach Pfingsten: Mittwoch, Freitag und Samstag nach dem Pfingstsonntag#Datierung#Whitsun Ember Days: Wednesday, Friday and Saturday after Whitsunday
Pfingstsonntag#Pfingsten, 49 Tage nach dem Ostersonntag#Datierung#Whitsunday, 49 days after Easter Sunday
Pfinztag#Donnerstag (bairisch)#Datierung#Thursday (Bavarian)
Pfister#Bäcker (süddeutsch, besonders eines Klosters oder Hofes)#Beruf#baker (South German, especially of a monastery or court)
Pflasterer#legte Straßen, Plätze und Höfe mit Feld- oder behauenen Steinen in einem Sandbett aus und rammte sie fest (auch Steinsetzer); oft im Dienst einer Stadt; heute Straßenbauer, Pflasterer#Beruf#paved streets, squares and yards with field stones or dressed stones set in sand and rammed firm (also Steinsetzer); often employed by a town; today road builder, paver
Pflegekind#Kind, das bei fremden Leuten aufwächst#Verwandtschaft#foster child
Pflegemutter#Frau, die ein fremdes Kind aufzieht (Ziehmutter)#Verwandtschaft#foster mother
Pfleger#Verwalter eines Amtes (bayerisch, österreichisch); auch Vormund#Beruf#district administrator (Bavarian, Austrian); also guardian
Pflegevater#Mann, der ein fremdes Kind aufzieht (Ziehvater)#Verwandtschaft#foster father
Pflegschaft#Fürsorge für Person oder Vermögen eines Abwesenden, Ungeborenen oder Hilfsbedürftigen durch einen bestellten Pfleger (Kuratel)#Recht#curatorship over the person or property of an absent, unborn or helpless person
Pflichtteil#gesetzlicher Mindestanteil naher Angehöriger am Erbe#Recht#compulsory portion, legitim
Pfr.#Pfarrer#Abkürzung#parish priest, pastor
Pfründe#Kirchenamt mit Einkünften; im Spital: Anspruch auf lebenslange Versorgung#Kirche#benefice; in a hospital: right to lifelong maintenance
Pfründner#Spitalbewohner, der sich eine lebenslange Versorgung erkauft hat oder sie erhält#Allgemein#resident of a hospital with a right to lifelong maintenance
Pfund#Gewicht, regional etwa 460 bis 560 Gramm (Zollpfund ab 1858: 500 Gramm)<br>auch Rechnungsmünze: 240 Pfennige (Pfund Pfennige, Pfund Heller)#Maß und Münze#pound weight, by region about 460 to 560 grams (customs pound from 1858: 500 grams); also money of account: 240 pennies
Pfuscher#Handwerker ohne Zunftrecht#Stand#craftsman working without guild right
pharmacopola#Apotheker: bereitete und verkaufte Arzneien (lat.)#Beruf#apothecary, who prepared and sold medicines (Latin)
Philippi et Jacobi#Philippus und Jakobus, 1. Mai#Datierung#SS Philip and James, 1 May
phthisis#Schwindsucht (lat.)#Krankheit#consumption (Latin)
phthisis pulmonalis#Lungenschwindsucht, Lungentuberkulose (lat.)#Krankheit#pulmonary consumption, tuberculosis (Latin)
Physikus#Amtsarzt einer Stadt oder eines Bezirks#Beruf#public health officer, town or district physician
pia#fromm (weiblich)#Latein#pious (feminine)
piae memoriae#frommen Angedenkens; d. h. verstorben (nach einem Namen)#Latein#of pious memory, i.e. deceased (after a name)
pictor#Maler: Kunstmaler oder Anstreicher, der Zusammenhang zeigt es (lat.)#Beruf#painter: artist or house painter, the context shows which (Latin)
pie defunctus#fromm verstorben#Latein#died piously
pie obiit#starb fromm, starb gottselig#Latein#died piously
Pietisten#Anhänger einer evangelischen Frömmigkeitsbewegung (17. und 18. Jahrhundert)#Kirche#Pietists
pignus#Pfand (lat.)#Recht#pledge (Latin)
pilearius#Hutmacher (von pileus: Filzkappe, Hut) (lat.)#Beruf#hatter (from pileus: felt cap, hat) (Latin)
pileator#Hutmacher: formte Hüte aus Filz (von pileus: Filzkappe, Hut) (lat.)#Beruf#hatter, who shaped hats from felt (from pileus: felt cap, hat) (Latin)
piscator#Fischer: fing Fische in Flüssen, Seen und Teichen, oft mit verliehenem Fischrecht (lat.)#Beruf#fisherman, who fished in rivers, lakes and ponds, often under a granted fishing right (Latin)
piscinarius#Teichwärter, Teichmeister: pflegte und befischte die herrschaftlichen Fischteiche (von piscina: Fischteich) (lat.)#Beruf#keeper of fishponds, who tended and fished the lord's ponds (from piscina: fishpond) (Latin)
Pistole#Goldmünze, ursprünglich spanisch, etwa 5 Taler wert; auch Sammelname für Goldmünzen dieser Art#Maß und Münze#pistole, gold coin, originally Spanish, worth about 5 thalers; also a name for gold coins of that kind
pistor#Bäcker: buk Brot zum Verkauf (ursprünglich Kornstampfer, von pinsere: stampfen) (lat.)#Beruf#baker, who baked bread for sale (originally grain pounder, from pinsere: to pound) (Latin)
pius#fromm (männlich)#Latein#pious (masculine)
placentarius#Kuchenbäcker, Lebküchler, Zuckerbäcker (von placenta: Kuchen) (lat.)#Beruf#pastry cook, gingerbread baker, confectioner (from placenta: cake) (Latin)
Placidi#Heiligentag Placidus, 5. Oktober#Datierung#feast of St Placidus, 5 October
Plattner#schmiedete Plattenrüstungen und Harnische; blühte im 15. und 16. Jahrhundert in Nürnberg, Augsburg und Landshut#Beruf#armourer making plate armour; flourished in the 15th and 16th centuries in Nuremberg, Augsburg and Landshut
plaustrarius#Wagner, Stellmacher (von plaustrum: Lastwagen) (lat.)#Beruf#cartwright, wheelwright (from plaustrum: wagon) (Latin)
plebanus#Leutpriester, Pfarrer (lat.)#Kirche#people's priest, parish priest (Latin)
pleuritis#Rippenfellentzündung, Seitenstechen (lat.)#Krankheit#pleurisy (Latin)
pleuropneumonia#Lungen- und Rippenfellentzündung (lat.)#Krankheit#pleuropneumonia (Latin)
plumbarius#Bleigießer, Bleidecker, Klempner (von plumbum: Blei) (lat.)#Beruf#plumber, worker in lead (from plumbum: lead) (Latin)
plurimum reverendus#sehr ehrwürdig: Anrede für Pfarrer und Dekane (lat.)#Latein#most reverend: address for parish priests and deans (Latin)
plus minus#mehr oder weniger, ungefähr#Latein#more or less, about
Pluviôse#Monat des französischen Revolutionskalenders, etwa 20. Januar bis 18. Februar#Datierung#month of the French Republican calendar, about 20 January to 18 February
pneumonia#Lungenentzündung (lat.)#Krankheit#pneumonia (Latin)
Pocken#Blattern, Variola#Krankheit#smallpox
Podagra#Gicht an den Füßen, besonders an der großen Zehe#Krankheit#podagra, gout in the feet
Polycarpi#Heiligentag Polykarp, 26. Januar#Datierung#feast of St Polykarp, 26 January
pomeridiana#nachmittäglich (z. B. hora pomeridiana)#Latein#of the afternoon (e.g. hora pomeridiana)
pompa funebris#Leichenzug, feierliches Leichenbegängnis (lat.)#Latein#funeral procession (Latin)
Populus Sion#zweiter Advent (nach dem Introitus): 7 Tage nach dem ersten Advent#Datierung#second Sunday of Advent (after the introit): 7 days after the first Sunday of Advent
porcarius#Schweinehirt (von porcus: Schwein) (lat.)#Beruf#swineherd (from porcus: pig) (Latin)
portitor#Zöllner im Hafen oder am Tor; auch Fährmann (lat.)#Beruf#customs officer at a port or gate; also ferryman (Latin)
Posamentierer#stellt Borten, Quasten, Fransen und Schnüre her#Beruf#passementerie maker, trimmings maker
post copulationem#nach der Trauung#Latein#after the wedding
post Epiphaniam#nach Epiphanias (Zählung der Sonntage nach dem 6. Januar)#Datierung#after Epiphany (counting the Sundays after 6 January)
post longum morbum#nach langer Krankheit#Latein#after a long illness
post meridiem#nachmittags#Latein#after noon
post Pentecosten#nach Pfingsten (katholische Zählung der Sonntage nach Pfingsten)#Datierung#after Pentecost (Catholic count of Sundays after Whitsun)
post Trinitatis#nach Trinitatis (evangelische Zählung der Sonntage nach dem Dreifaltigkeitsfest)#Datierung#after Trinity (Protestant count of Sundays after Trinity Sunday)
postea#nachher, später#Latein#afterwards, later
posteri#Nachkommen#Latein#descendants
Posthalter#hält Pferde für die Post bereit#Beruf#keeper of post horses
posthuma#nach dem Tod des Vaters geboren (Mädchen)#Latein#born after the father's death (girl)
posthumus#nach dem Tod des Vaters geboren (Knabe)#Latein#born after the father's death (boy)
Postillion#Postkutscher#Beruf#postilion, coachman of the mail
Postknecht#Knecht einer Poststation, der die Pferde versorgte und die Post fuhr#Beruf#post-house hand who tended the horses and drove the mail
Postmeister#Leiter einer Poststation#Beruf#postmaster
postridie#am Tag danach#Latein#the day after
Pottaschensieder#siedet Pottasche aus Holzasche#Beruf#potash boiler
Pötter#Töpfer (niederdeutsch)#Beruf#potter (Low German)
praeceptor#Lehrer, Präzeptor; Hauslehrer (lat.)#Beruf#teacher; private tutor (Latin)
praeco#Ausrufer; Gerichtsbote, Büttel (lat.)#Beruf#crier; court messenger, beadle (Latin)
praedictus#vorgenannt, oben genannt#Latein#aforesaid
praedium#Landgut, Grundstück (lat.)#Land und Abgaben#estate, landed property (Latin)
praefatus#vorerwähnt, vorgenannt#Latein#aforementioned
praefectura#Amt, Verwaltungsbezirk#Latein#district, bailiwick
praefectus#Vorsteher; Amtmann, Vogt (lat.)#Beruf#head, prefect; district officer, bailiff (Latin)
praegnans#schwanger#Latein#pregnant
praem. trib. procl.#praemissis tribus proclamationibus: nach dreimaligem Aufgebot (lat.)#Abkürzung#after three banns (Latin)
praemissis tribus denuntiationibus#nach vorausgegangenem dreimaligem Aufgebot#Latein#after three banns had been published
praemissis tribus proclamationibus#nach vorausgegangenem dreimaligem Aufgebot#Latein#after three banns had been published
praenobilis#hochedel (Titel)#Latein#most noble (title)
praenomen#Vorname#Latein#first name, given name
praenominatus#vorher genannt (lat.)#Latein#aforenamed (Latin)
Praesentatio Mariae#Mariä Opferung, 21. November (lat.)#Datierung#Presentation of Mary, 21 November (Latin)
praeteritus#vergangen, vorig#Latein#past, previous
praetor#Schultheiß, Stadtrichter (lat.)#Beruf#mayor, town judge (Latin)
Prager Groschen#böhmische Silbermünze seit 1300, im Mittelalter weit verbreitet#Maß und Münze#Prague groschen, Bohemian silver coin from 1300, widespread in the Middle Ages
Prairial#Monat des französischen Revolutionskalenders, etwa 20. Mai bis 18. Juni#Datierung#month of the French Republican calendar, about 20 May to 18 June
Prälat#hoher Geistlicher mit eigener Amtsgewalt: Abt, Propst, Dompropst#Kirche#prelate, high cleric with own jurisdiction: abbot, provost
Pranger#Schandpfahl zur öffentlichen Zurschaustellung Verurteilter#Recht#pillory
pratum#Wiese (lat.)#Land und Abgaben#meadow (Latin)
Praxedis#Heiligentag Praxedis, 21. Juli#Datierung#feast of St Praxedis, 21 July
Präzeptor#Lehrer; Hauslehrer#Beruf#teacher; private tutor
precarium#Leihe auf Bitte und Widerruf (lat.)#Land und Abgaben#tenure at will, granted on request and revocable (Latin)
Prediger#Geistlicher, der predigt; evangelisch oft Pfarrer#Kirche#preacher; Protestant often a minister
presbyter#Priester (lat.)#Kirche#priest (Latin)
Presbyterium#Leitungsgremium einer evangelischen, besonders reformierten Gemeinde (Kirchenälteste mit dem Pfarrer)#Kirche#governing body of a Protestant, especially Reformed congregation (elders with the pastor)
preußische Elle#Längenmaß in Preußen: 0,667 m (25½ Zoll)#Maß und Münze#Prussian ell: 0.667 m (25½ inches)
preußische Meile#Wegmaß in Preußen: 2000 Ruten, 7,532 km#Maß und Münze#Prussian mile: 2000 rods, 7.532 km
preußische Metze#Getreidemaß in Preußen: ein Sechzehntel Scheffel, 3,44 l#Maß und Münze#Prussian Metze: a sixteenth of a bushel, 3.44 litres
preußische Rute#Längenmaß in Preußen: 12 Fuß, 3,766 m#Maß und Münze#Prussian rod: 12 feet, 3.766 m
preußischer Eimer#Flüssigkeitsmaß in Preußen: 60 Quart, 68,7 l (2 Anker)#Maß und Münze#Prussian Eimer: 60 quarts, 68.7 litres (2 ankers)
preußischer Fuß#rheinländischer Fuß: 0,3139 m (12 Zoll)#Maß und Münze#Prussian foot (Rhineland foot): 0.3139 m (12 inches)
preußischer Morgen#Flächenmaß in Preußen: 180 Quadratruten, 2553 m² (rund ein Viertel Hektar)#Maß und Münze#Prussian Morgen: 180 square rods, 2553 m² (about a quarter hectare)
preußischer Scheffel#Berliner Scheffel: Getreidemaß von 16 Metzen, 54,96 l#Maß und Münze#Prussian (Berlin) bushel: grain measure of 16 Metzen, 54.96 litres
preußisches Pfund#Gewicht in Preußen: 467,7 g (32 Lot); seit der Mitte des 19. Jahrhunderts als Zollpfund 500 g#Maß und Münze#Prussian pound: 467.7 g (32 Lot); from the mid-19th century as customs pound 500 g
preußisches Quart#Flüssigkeitsmaß in Preußen: 1,145 l#Maß und Münze#Prussian quart: 1.145 litres
pridie#am Tag vorher#Latein#the day before
prima#erste (z. B. die prima: am ersten Tag)#Latein#first (e.g. die prima: on the first day)
Primi et Feliciani#Heiligentag Primus und Felician, 9. Juni#Datierung#feast of St Primus and Felician, 9 June
primo#am ersten; erstens#Latein#on the first; firstly
primogenita#Erstgeborene#Latein#first-born daughter
Primogenitur#Erbfolge des Erstgeborenen#Recht#primogeniture
primogenitus#Erstgeborener#Latein#first-born son
princeps#Fürst; auch der Erste (lat.)#Latein#prince; also the first (Latin)
principatus#Fürstentum#Latein#principality
Prior#Vorsteher eines Klosters oder Stellvertreter des Abts#Kirche#prior, head of a priory or deputy of the abbot
Priorin#Vorsteherin eines Frauenklosters oder Stellvertreterin der Äbtissin#Kirche#prioress
Priscae#Heiligentag Prisca, 18. Januar#Datierung#feast of St Prisca, 18 January
privatim#im Stillen, ohne Feier (lat.)#Latein#privately, without ceremony (Latin)
privigna#Stieftochter#Latein#stepdaughter
privignus#Stiefsohn#Latein#stepson
proavia#Urgroßmutter#Latein#great-grandmother
proavus#Urgroßvater#Latein#great-grandfather
procl.#proclamati, proclamatio: aufgeboten, Aufgebot (lat.)#Abkürzung#published (banns), banns (Latin)
proclamati#aufgeboten (das Paar)#Latein#proclaimed (the couple, banns read)
proclamatio#Aufgebot, Verkündung der beabsichtigten Ehe#Latein#proclamation of the banns
Proclamation#Aufgebot vor der Trauung#Kirche#publication of the banns
proclamationes#Aufgebote (meist drei an drei Sonntagen)#Latein#banns (usually three, on three Sundays)
proconsul#Bürgermeister (besonders in norddeutschen Städten, wo consul den Ratsherrn meint) (lat.)#Beruf#burgomaster (especially in North German towns, where consul means councillor) (Latin)
procurator#Verwalter, Sachwalter, Bevollmächtigter; vor Gericht Anwalt (lat.)#Beruf#steward, agent, attorney; in court an advocate (Latin)
Profess#Ablegen der Ordensgelübde; auch der Ordensangehörige nach dem Gelübde#Kirche#taking of religious vows; also a professed member
Profos#Militärpolizist, vollzieht Strafen im Heer#Beruf#provost (military police)
profugus#Flüchtling (lat.)#Latein#fugitive, refugee (Latin)
progenies#Nachkommenschaft, Geschlecht#Latein#progeny, lineage
Proklamation#Aufgebot vor der Trauung#Kirche#publication of the banns
Proklamationsschein#Bescheinigung über das erfolgte Aufgebot, für eine Trauung in anderer Pfarrei#Allgemein#certificate that the banns were published, for a wedding in another parish
proklamiert#aufgeboten#Kirche#with banns published
proles#Nachkommenschaft, Kind#Latein#offspring, child
pronepos#Urenkel#Latein#great-grandson
proneptis#Urenkelin#Latein#great-granddaughter
pronuba#Brautführerin (lat.)#Latein#bride's attendant (Latin)
prope#nahe bei#Latein#near
propola#Höker, Kleinhändler, Krämer (aus dem Griechischen) (lat.)#Beruf#huckster, small dealer (from Greek) (Latin)
Propst#Vorsteher eines Stifts oder Kapitels; auch Titel eines leitenden Pfarrers#Kirche#provost of a chapter; also title of a senior pastor
prosapia#Geschlecht, Abstammung (lat.)#Latein#lineage, descent (Latin)
Proselyt#Neubekehrter, besonders zum Christentum übergetretener Jude#Kirche#proselyte, especially a Jew converted to Christianity
prosocer#Großvater der Ehefrau oder des Ehemanns (lat.)#Latein#grandfather of one's spouse (Latin)
Proti et Hyacinthi#Heiligentag Protus und Hyacinthus, 11. September#Datierung#feast of St Protus and Hyacinthus, 11 September
Protokoll#Niederschrift einer Verhandlung#Recht#minutes, record of proceedings
providus#vorsichtig, umsichtig (Ehrenbeiwort für Bürger und Bauern)#Latein#prudent (honorific epithet of burghers and farmers)
provis.#provisus: (mit den Sterbesakramenten) versehen (lat.)#Abkürzung#provided (with the last rites) (Latin)
Provisor#Gehilfe: in der Apotheke der erste Gehilfe, in der Schule ein Hilfslehrer#Beruf#assistant: in a pharmacy the chief assistant, in a school an assistant teacher
provisus#versehen (mit den Sterbesakramenten)#Latein#provided (with the last sacraments)
proximus#nächst; nächstvergangen oder nächstkommend#Latein#next; last or next
Prozession#feierlicher Umzug der Gemeinde mit Kreuz, Fahnen und Gebet#Kirche#solemn procession of the congregation with cross, banners and prayer
prudens#klug, verständig; ehrendes Beiwort vor dem Namen (lat.)#Latein#prudent, wise; honorific before the name (Latin)
publicanus#Zöllner, Zollpächter (lat.)#Beruf#toll collector, tax farmer (Latin)
pudica#keusch, züchtig (Beiwort für eine Braut)#Latein#chaste, modest (epithet of a bride)
puella#Mädchen#Latein#girl
puer#Knabe, Junge#Latein#boy
puerpera#Wöchnerin, Frau im Kindbett#Latein#woman in childbed
pulsator#Glöckner, Läuter (von pulsare: schlagen, läuten) (lat.)#Beruf#bell-ringer (from pulsare: to strike, ring) (Latin)
pupilla#Mündel, unmündige Waise (Mädchen)#Latein#ward, minor orphan (girl)
pupillus#Mündel, unmündige Waise (Knabe)#Latein#ward, minor orphan (boy)
Purificatio Mariae#Mariä Reinigung, Lichtmess, 2. Februar (lat.)#Datierung#Purification of Mary, Candlemas, 2 February (Latin)
qd.#quondam: weiland, verstorben (lat.)#Abkürzung#the late (Latin)
qdm.#quondam: weiland, verstorben (lat.)#Abkürzung#the late (Latin)
Quadragesima#Sonntag Invocavit, erster Fastensonntag: 42 Tage vor dem Ostersonntag; auch die vierzigtägige Fastenzeit#Datierung#Quadragesima (Invocavit), first Sunday of Lent: 42 days before Easter Sunday; also the forty days of Lent
quadragesima#vierzigste; in der Kirche auch: die vierzigtägige Fastenzeit#Latein#fortieth; in church also: the forty days of Lent
quadragesimo#im vierzigsten; in Jahreszahlen: 40 (…40), z. B. millesimo septingentesimo quadragesimo = 1740#Latein#in the fortieth; in years: 40, e.g. millesimo septingentesimo quadragesimo = 1740
quadraginta#vierzig#Latein#forty
Quadraginta Martyrum#Vierzig Märtyrer, 9. März#Datierung#feast of the Forty Martyrs, 9 March
Quadratklafter#Flächenmaß: in Österreich 3,597 m²#Maß und Münze#square fathom: in Austria 3.597 m²
Quadratrute#Flächenmaß: ein Quadrat mit einer Rute Seitenlänge#Maß und Münze#square rod
quadrigemini#Vierlinge (lat.)#Latein#quadruplets (Latin)
quadringentesimo#im vierhundertsten; in Jahreszahlen nach millesimo: 14.. (z. B. millesimo quadringentesimo = 1400)#Latein#in the four hundredth; in years after millesimo: 14.. (e.g. millesimo quadringentesimo = 1400)
quadringenti#vierhundert (Grundzahl, 400); in Jahreszahlen: mille quadringenti = 1400#Latein#four hundred (cardinal, 400); in years: mille quadringenti = 1400
quae#die, welche#Latein#who, which (feminine)
quaestor#Rentmeister, Kassenverwalter (lat.)#Beruf#treasurer (Latin)
Quart#Flüssigkeitsmaß (preußisches Quart 1,145 Liter)#Maß und Münze#quart (Prussian quart 1.145 litres)
quarta#vierte#Latein#fourth
quarta decima#vierzehnte (lat.)#Latein#fourteenth (Latin)
Quartiermeister#sorgt für Unterkunft und Verpflegung der Truppe#Beruf#quartermaster
quarto#am vierten (Tag), im vierten (Jahr): Ordnungszahl 4 im Ablativ, wie sie in Daten steht#Latein#on the fourth (day), in the fourth (year): ordinal 4 in the ablative, as used in dates
quarto decimo#am vierzehnten (Tag); auch decimo quarto geschrieben#Latein#on the fourteenth (day); also written decimo quarto
quasi#gleichsam, etwa#Latein#as it were, about
Quasimodo#Sonntag Quasimodogeniti, Weißer Sonntag: 7 Tage nach dem Ostersonntag#Datierung#Quasimodo (Low) Sunday: 7 days after Easter Sunday
Quasimodogeniti#erster Sonntag nach Ostern, Weißer Sonntag#Datierung#first Sunday after Easter, Low Sunday
Quatember#die vier Fastenzeiten des Jahres (je Mittwoch, Freitag und Samstag nach Invocavit, nach Pfingsten, nach Kreuzerhöhung und nach Luciae); auch Zinstermine#Datierung#Ember days, four times a year (Wednesday, Friday and Saturday after the first Sunday in Lent, after Whitsun, after 14 September and after 13 December); also term days
quattuor#vier#Latein#four
quattuordecim#vierzehn#Latein#fourteen
quatuor#vier#Latein#four
Quatuor Coronatorum#Vier Gekrönte, 8. November#Datierung#feast of the Four Crowned Martyrs, 8 November
Quent#Quentchen, ein Viertel Lot#Maß und Münze#quentchen, a quarter loth
Quentchen#kleines Gewicht, ein Viertel Lot (etwa 3,5 bis 4,5 Gramm)#Maß und Münze#quentchen, a quarter loth (about 3.5 to 4.5 grams)
Querlage#Lage des Kindes quer in der Gebärmutter, ohne Hilfe nicht zu gebären#Krankheit#transverse lie of the child, not deliverable without help
qui#der, welcher#Latein#who, which (masculine)
quia#weil (lat.)#Latein#because (Latin)
quindecim#fünfzehn#Latein#fifteen
quingentesimo#fünfhundertsten (in Jahreszahlen 15..)#Latein#five hundredth (in dates 15..)
quingenti#fünfhundert (Grundzahl, 500); in Jahreszahlen: mille quingenti = 1500#Latein#five hundred (cardinal, 500); in years: mille quingenti = 1500
Quinquagesima#Sonntag Estomihi: 49 Tage vor dem Ostersonntag#Datierung#Quinquagesima (Estomihi) Sunday: 49 days before Easter Sunday
Quinquagesimae#Sonntag Quinquagesimä, Estomihi, Sonntag vor Aschermittwoch#Datierung#Quinquagesima, the Sunday before Ash Wednesday
quinquagesimo#im fünfzigsten; in Jahreszahlen: 50 (…50), z. B. millesimo septingentesimo quinquagesimo = 1750#Latein#in the fiftieth; in years: 50, e.g. millesimo septingentesimo quinquagesimo = 1750
quinquaginta#fünfzig#Latein#fifty
quinque#fünf#Latein#five
quinta#fünfte#Latein#fifth
quinta decima#fünfzehnte (lat.)#Latein#fifteenth (Latin)
quinto#am fünften (Tag), im fünften (Jahr): Ordnungszahl 5 im Ablativ, wie sie in Daten steht#Latein#on the fifth (day), in the fifth (year): ordinal 5 in the ablative, as used in dates
quinto decimo#am fünfzehnten (Tag); auch decimo quinto geschrieben#Latein#on the fifteenth (day); also written decimo quinto
quod#dass; weil (lat.)#Latein#that; because (Latin)
quondam#einst, weiland; vor einem Namen: verstorben#Latein#formerly; before a name: the late
R. D.#Reverendus Dominus: der hochwürdige Herr (lat.)#Abkürzung#the Reverend Mr (Latin)
R. I. P.#requiescat in pace: er (sie) ruhe in Frieden (lat.)#Abkürzung#may he (she) rest in peace (Latin)
R. P.#Reverendus Pater: ehrwürdiger Pater, Anrede eines Ordenspriesters (lat.)#Abkürzung#Reverend Father, address of a priest of an order (Latin)
rabies#Tollwut (lat.)#Krankheit#rabies (Latin)
Rachenbräune#Diphtherie des Rachens#Krankheit#diphtheria of the throat
rachitis#Rachitis, englische Krankheit#Krankheit#rickets
Rademacher#Radmacher, Wagner#Beruf#wheelwright
Rädern#Hinrichtung durch Zerschlagen der Glieder mit dem Rad#Recht#execution by breaking on the wheel
Radmacher#Wagner, Stellmacher#Beruf#wheelwright
Rappen#kleine Münze am Oberrhein und in der Schweiz; in der Schweiz seit 1850 der Hundertstel Franken#Maß und Münze#small coin of the Upper Rhine and Switzerland; in Switzerland from 1850 the hundredth of a franc
Raschmacher#webt Rasch, einen leichten Wollstoff#Beruf#weaver of light serge
ratiarius#Flößer (von ratis: Floß) (lat.)#Beruf#raftsman (from ratis: raft) (Latin)
rationarius#Rechnungsführer, Rechnungsschreiber (von ratio: Rechnung) (lat.)#Beruf#accountant, keeper of the accounts (from ratio: account) (Latin)
Ratsdiener#Diener und Bote des Stadtrats#Beruf#servant and messenger of the town council
Ratsherr#Mitglied des Stadtrats#Beruf#town councillor
Ratsverwandter#Mitglied des Stadtrats, Ratsherr#Beruf#member of the town council
Rauchfangkehrer#Schornsteinfeger (österreichisch)#Beruf#chimney sweep (Austrian)
Rauchgeld#Steuer je Herd, je Haushalt#Land und Abgaben#hearth tax
Rauchhuhn#Huhn als Abgabe von jedem Haushalt mit eigenem Herd#Land und Abgaben#hen due from every household with its own hearth
Räude#Krätze (Skabies); sonst Hautkrankheit der Tiere#Krankheit#scabies; otherwise mange of animals
Rdus#Reverendus: hochwürdig (lat.)#Abkürzung#reverend (Latin)
Realrecht#an ein Haus oder Grundstück gebundenes, mit ihm verkäufliches Gewerberecht (etwa Bäcker- oder Braurecht)#Land und Abgaben#trade right attached to a house or plot and sold with it (for instance a baker's or brewing right)
Realteilung#Erbrecht, nach dem der Besitz unter alle Erben geteilt wird#Recht#partible inheritance, the estate divided among all heirs
Rebmann#Weinbauer (südwestdeutsch, schweizerisch)#Beruf#vine grower (South-West German, Swiss)
Rechenmacher#machte hölzerne Rechen, Heugabeln und Stiele für die Landwirtschaft#Beruf#made wooden rakes, hayforks and handles for farming
Rechnungsmünze#Geldeinheit, in der gerechnet wurde, ohne dass sie als Münze geprägt sein musste#Maß und Münze#money of account, unit of reckoning not necessarily struck as a coin
Reepschläger#Seiler an der Küste (niederdeutsch Reep: Seil), der die schweren Taue und Trossen für die Schifffahrt auf bis zu 300 m langen Reeperbahnen drehte; seit dem 13. Jahrhundert in Bremen, Hamburg und Stralsund belegt#Beruf#ropemaker on the coast (Low German Reep: rope), who laid heavy ropes and hawsers for shipping on ropewalks up to 300 m long; recorded from the 13th century in Bremen, Hamburg and Stralsund
Reformationsfest#Gedenktag der Reformation (evangelisch), 31. Oktober#Datierung#Reformation Day (Protestant), 31 October
Reformatus#reformiert, calvinistisch#Latein#Reformed, Calvinist
Reformierte#Angehörige der reformierten (calvinistischen) Kirche#Kirche#members of the Reformed (Calvinist) church
registrator#Registrator: verwahrte und ordnete die Akten eines Amtes (lat.)#Beruf#registrar, keeper of an office's records (Latin)
regnum#Königreich#Latein#kingdom
Reichsmark#deutsche Währung von 1924 bis 1948#Maß und Münze#German currency from 1924 to 1948
Reichsritter#reichsunmittelbarer Ritter, nur dem Kaiser unterstellt#Stand#imperial knight, subject only to the emperor
Reichstaler#Taler als Rechnungseinheit und Münze; meist 24 Groschen, in Preußen ab 1821 30 Silbergroschen#Maß und Münze#rixdollar, thaler as unit of account and coin; mostly 24 groschen, in Prussia from 1821 30 silver groschen
Reichsthaler#Reichstaler (ältere Schreibung)#Maß und Münze#rixdollar (old spelling)
Reißen#Gliederreißen, Rheuma#Krankheit#rheumatic pains
relicta#Hinterlassene, d. h. Witwe#Latein#the one left behind, i.e. widow
relicta vidua#hinterlassene Witwe#Latein#surviving widow
relictus#hinterlassen (z. B. ein hinterlassener Sohn)#Latein#left behind (e.g. a surviving son)
religiosus#Ordensmann, Mönch; als Beiwort fromm, gottesfürchtig (lat.)#Latein#member of a religious order, monk; as an epithet pious (Latin)
Remigii#Remigiustag, 1. Oktober#Datierung#St Remigius, 1 October
Reminiscere#zweiter Fastensonntag, 5. Sonntag vor Ostern#Datierung#second Sunday in Lent, fifth Sunday before Easter
renata#wiedergeboren, d. h. getauft (von einem Mädchen)#Latein#reborn, i.e. baptized (of a girl)
renatus#wiedergeboren, d. h. getauft (von einem Knaben)#Latein#reborn, i.e. baptized (of a boy)
Rentenmark#Übergangswährung seit November 1923, die die Inflation beendete (1 Rentenmark für 1 Billion Papiermark)#Maß und Münze#transitional currency from November 1923 that ended the inflation (1 Rentenmark for 1 trillion paper marks)
Rentmeister#Verwalter der Einkünfte einer Herrschaft#Beruf#receiver of rents of a lordship
repente#plötzlich, unerwartet#Latein#suddenly, unexpectedly
Requiem#Totenmesse#Kirche#requiem, mass for the dead
resp.#respektive: beziehungsweise#Abkürzung#respectively, or
restio#Seiler: drehte Seile, Stricke und Taue aus Hanf (von restis: Seil) (lat.)#Beruf#ropemaker, who twisted ropes and cords from hemp (from restis: rope) (Latin)
Resurrectio Domini#Auferstehung des Herrn: Ostersonntag (lat.)#Datierung#Resurrection of the Lord: Easter Sunday (Latin)
Reute#Rodung, gerodetes Land (süddeutsch)#Land und Abgaben#clearing (South German)
reverendissimus#hochwürdigst: Anrede für Bischöfe, Äbte und Prälaten (lat.)#Latein#most reverend: address for bishops, abbots and prelates (Latin)
reverendus#ehrwürdig (Titel für Geistliche)#Latein#reverend (title of clergy)
Revers#schriftliche Verpflichtung, Gegenschein#Recht#written undertaking, counter-deed
Revmus#Reverendissimus: hochwürdigst, Anrede für Bischöfe und Prälaten (lat.)#Abkürzung#Most Reverend, address of bishops and prelates (Latin)
Revolutionskalender#französischer Kalender von 1793 bis 1805 (Jahr I begann am 22. September 1792), auch im linksrheinischen Deutschland gebraucht#Datierung#French Republican calendar 1793 to 1805 (year I began on 22 September 1792), also used in Germany west of the Rhine
Rezess#Vertrag, der eine Auseinandersetzung (z. B. Separation) abschließt#Land und Abgaben#agreement concluding a settlement (e.g. an enclosure)
rheinischer Gulden#Goldmünze der rheinischen Kurfürsten; später Rechnungsgulden#Maß und Münze#Rhenish gold florin of the Rhine electors; later a guilder of account
rheinländischer Fuß#preußischer Fuß: 0,3139 m (12 Zoll), in Preußen seit 1816 gesetzlich, auch in vielen anderen Ländern verbreitet#Maß und Münze#Rhineland foot: Prussian foot of 0.3139 m (12 inches), legal in Prussia from 1816, also widespread elsewhere
rheumatismus#Rheuma, Gliederreißen (lat.)#Krankheit#rheumatism (Latin)
Riemer#stellt Riemen und Pferdegeschirr her#Beruf#harness maker
Ries#Papiermaß: 20 Buch, etwa 480 bis 500 Bogen#Maß und Münze#ream of paper: 20 quires, about 480 to 500 sheets
Rippenfellentzündung#Pleuritis, oft bei Lungenentzündung oder Tuberkulose#Krankheit#pleurisy, often with pneumonia or tuberculosis
Ritter#Angehöriger des niederen Adels#Stand#knight, member of the lower nobility
Rittergut#landtagsfähiges Gut des Adels (oder später eines Bürgers) mit besonderen Rechten#Land und Abgaben#knight's estate with special rights, e.g. a seat in the diet
Rittergutsbesitzer#Besitzer eines Ritterguts#Stand#owner of a knight's estate
Rittmeister#Führer einer Schwadron der Reiterei#Beruf#captain of cavalry
Robot#Frondienst (österreichisch, böhmisch)#Land und Abgaben#labour service (Austrian, Bohemian)
Rochi#Rochustag, 16. August#Datierung#St Roch, 16 August
Rodland#gerodetes Land#Land und Abgaben#cleared land
Rogate#fünfter Sonntag nach Ostern, vor Himmelfahrt#Datierung#fifth Sunday after Easter, Rogation Sunday
Römerzinszahl#Indiktion: Stellung eines Jahres in einem 15-jährigen Zyklus#Datierung#indiction
römische Zahlen#Zahlzeichen I = 1, V = 5, X = 10, L = 50, C = 100, D = 500, M = 1000; sie werden von groß nach klein zusammengezählt (MDCCXXXVII = 1737); ein kleineres Zeichen vor einem größeren wird abgezogen (IV = 4, IX = 9, XC = 90), ältere Schreiber schrieben aber oft IIII und VIIII; das letzte i wird oft als j geschrieben (viij = 8); in Kirchenbüchern oft klein geschrieben#Latein#Roman numerals: I = 1, V = 5, X = 10, L = 50, C = 100, D = 500, M = 1000; added from large to small (MDCCXXXVII = 1737); a smaller sign before a larger one is subtracted (IV = 4, IX = 9, XC = 90), though older scribes often wrote IIII and VIIII; the last i is often written j (viij = 8); in church books often in small letters
Romualdi#Heiligentag Romuald, 7. Februar#Datierung#feast of St Romuald, 7 February
Rorate#vierter Adventssonntag; auch die Adventsmesse am frühen Morgen#Datierung#fourth Sunday of Advent; also the early morning Advent mass
Rose#Wundrose, Rotlauf#Krankheit#erysipelas
Rosshirt#Pferdehirt#Beruf#horse herdsman
Rosskamm#Pferdehändler#Beruf#horse dealer
Rosstäuscher#Pferdehändler (täuschen: tauschen); später abschätzig für den betrügerischen Händler#Beruf#horse dealer (from tauschen: to trade); later disparaging for a cheat
rotarius#Wagner, Stellmacher: baute Wagen und Räder (von rota: Rad) (lat.)#Beruf#wheelwright, who built carts and wheels (from rota: wheel) (Latin)
rote Ruhr#blutige Ruhr#Krankheit#bloody flux, dysentery
Röteln#Röteln; in älteren Quellen oft nicht von Masern und Scharlach unterschieden#Krankheit#German measles; in older sources often not told apart from measles and scarlet fever
Rotgerber#Lohgerber#Beruf#bark tanner
Rotgießer#gießt Waren aus Messing oder Bronze#Beruf#brass founder
Rotlauf#Wundrose, Erysipel: flächige Hautentzündung#Krankheit#erysipelas, St Anthony's fire
Rotz#Malleus: Infektion der Pferde, auf den Menschen übertragbar#Krankheit#glanders, infection of horses transmissible to man
Rthlr.#Reichstaler#Abkürzung#rixdollar
Rtlr.#Reichstaler#Abkürzung#rixdollar
rubeolae#Röteln (lat.)#Krankheit#German measles, rubella (Latin)
Rückenmarksschwindsucht#Tabes dorsalis: Spätfolge der Syphilis mit Gangstörung und Schmerzen#Krankheit#tabes dorsalis: late syphilis with disturbed gait and pains
Rückfallfieber#durch Läuse übertragene Infektion mit wiederkehrenden Fieberschüben (Febris recurrens), in Kriegs- und Hungerzeiten#Krankheit#relapsing fever, louse-borne, in times of war and famine
Rügegericht#Versammlung, auf der Verstöße in der Gemeinde gemeldet und bestraft werden#Recht#court leet where offences in the village were presented and fined
Ruhr#Durchfallerkrankung mit Blut und Schleim (Dysenterie)#Krankheit#dysentery, bloody flux
Ruperti#Heiligentag Rupert, 27. März (Todestag); 24. September (Übertragung; Erzbistum Salzburg)#Datierung#feast of St Rupert, 27 March (day of death); 24 September (translation; archdiocese of Salzburg)
Rußbrenner#verschwelte harzreiches Holz und Kienholz zu Ruß (Kienruß) für Druckerschwärze und Farben#Beruf#burned resinous pine wood into lampblack for printer's ink and paints
Russische Grippe#Influenza-Pandemie von 1889 bis 1890#Krankheit#Russian flu, influenza pandemic of 1889 to 1890
rusticus#Bauer; bäuerlich, ländlich#Latein#peasant; rustic, rural
Rute#Längenmaß zum Feldmessen, meist 10 bis 16 Fuß (etwa 3 bis 5 m; preußische Rute 3,766 m); auch Quadratrute als Flächenmaß#Maß und Münze#rod, surveying measure of 10 to 16 feet (about 3 to 5 m); also square rod
s. c.#sub conditione: bedingungsweise (getauft) (lat.)#Abkürzung#conditionally (baptized) (Latin)
s. p.#sine prole: ohne Nachkommen (lat.)#Abkürzung#without issue (Latin)
S. T.#salvo titulo: mit Vorbehalt des Titels, unter Weglassung der Titel (lat.)#Abkürzung#saving the title, titles omitted (Latin)
s. v.#salva venia: mit Verlaub (lat.)#Abkürzung#by your leave, saving your presence (Latin)
Saalbuch#Salbuch, Güter- und Einkünfteverzeichnis#Land und Abgaben#register of lands and revenues
sabbato#am Samstag (lat.)#Datierung#on Saturday (Latin)
sabbatum#Samstag, Sonnabend (lat.)#Datierung#Saturday (Latin)
Sabbatum Sanctum#Karsamstag, der Tag vor dem Ostersonntag (lat.)#Datierung#Holy Saturday, the day before Easter Sunday (Latin)
saccarius#Sackträger (von saccus: Sack) (lat.)#Beruf#sack porter (from saccus: sack) (Latin)
sacellum#Kapelle#Latein#chapel
sacerdos#Priester (lat.)#Kirche#priest (Latin)
Sachsengänger#Saisonarbeiter, meist aus den preußischen Ostprovinzen und Polen, die im Rübenanbau der Provinz Sachsen und anderer Gegenden arbeiteten; späteres 19. Jahrhundert#Beruf#seasonal worker, mostly from Prussia's eastern provinces and Poland, working in sugar-beet farming in the province of Saxony and elsewhere; later 19th century
Sachsenspiegel#Rechtsbuch des Eike von Repgow (um 1220–1235), Grundlage des sächsischen Land- und Lehnrechts bis ins 19. Jahrhundert#Recht#law book of Eike von Repgow (c. 1220–1235), basis of Saxon law until the 19th century
sächsische Elle#Längenmaß in Sachsen: rund 0,565 m (Leipziger Elle; die Dresdner Elle etwas länger)#Maß und Münze#Saxon ell: about 0.565 m (Leipzig ell; the Dresden ell slightly longer)
sächsischer Acker#Flächenmaß in Sachsen: 300 Quadratruten, rund 0,55 ha#Maß und Münze#Saxon Acker: 300 square rods, about 0.55 hectare
Säckler#Beutler; Lederhosenmacher (süddeutsch)#Beruf#leather worker, maker of leather breeches (South German)
Sackträger#trägt Säcke (auf Märkten, an Mühlen, in Häfen)#Beruf#sack porter
Sackzehnt#Zehnt in ausgedroschenem Korn statt in Garben#Land und Abgaben#tithe in threshed grain instead of sheaves
sacramentis provisus#mit den Sterbesakramenten versehen#Latein#provided with the last sacraments
sacrista#Küster, Mesner, Sakristan: verwahrte Sakristei und Kirchengerät (lat.)#Beruf#sacristan, sexton, keeper of the vestry and church plate (Latin)
sacristanus#Küster, Mesner (Nebenform von sacrista) (lat.)#Beruf#sacristan, sexton (variant of sacrista) (Latin)
sacro fonte#aus dem heiligen Taufbrunnen, z. B. „e sacro fonte levavit“: hob aus der Taufe, war Pate#Latein#from the holy font, e.g. "e sacro fonte levavit": lifted from the font, was godparent
Sägemüller#betreibt eine Sägemühle#Beruf#sawmiller
Sägmüller#betreibt eine Sägemühle, schneidet Bretter#Beruf#sawmiller
Sakristei#Nebenraum der Kirche für Geräte und Gewänder#Kirche#sacristy, vestry
Salbuch#Verzeichnis der Güter und Einkünfte einer Herrschaft#Land und Abgaben#register of a lordship's lands and revenues
salinarius#Salzsieder, Arbeiter einer Saline (von salinae: Salzwerk) (lat.)#Beruf#salt boiler, saltworks labourer (from salinae: saltworks) (Latin)
Salpetersieder#gewann Salpeter für Schießpulver aus der Erde von Ställen, Kellern und Mauern und durfte dazu fremde Häuser betreten (Salpeterregal); bis ins 19. Jahrhundert#Beruf#extracted saltpetre for gunpowder from the soil of stables, cellars and walls and was allowed to enter others' houses for it; until the 19th century
saltuarius#Wald- und Flurhüter, Forstwart (von saltus: Waldweide) (lat.)#Beruf#forest and field warden (from saltus: wooded pasture) (Latin)
Salzburger#aus Salzburg vertriebene Protestanten (1731/32), viele in Ostpreußen angesiedelt#Kirche#Protestants expelled from Salzburg (1731/32), many settled in East Prussia
Salzsieder#kochte in einer Saline die Sole in großen Pfannen, bis das Salz auskristallisierte, zog es heraus und trocknete es; in Salzorten wie Lüneburg, Halle oder Reichenhall, oft im Lohn der Pfänner, die das Siederecht besaßen; heute Arbeiter einer Saline (Verfahrenstechnik)#Beruf#boiled brine in large pans at a saltworks until the salt crystallised, raked it out and dried it; in salt towns such as Lüneburg, Halle or Reichenhall, often paid by the Pfänner who held the right to boil; today saltworks worker (process engineering)
Sämischgerber#gerbt mit Tran weiches Leder (Wildleder)#Beruf#chamois tanner
Sankt-Veits-Tanz#Veitstanz, heute Chorea#Krankheit#St Vitus' dance, today chorea
saponarius#Seifensieder: sott Seife aus Fett und Lauge, oft zugleich Lichtzieher (von sapo: Seife) (lat.)#Beruf#soap boiler, who made soap from fat and lye, often also a chandler (from sapo: soap) (Latin)
sarcinator#Flickschneider, Ausbesserer von Kleidern (lat.)#Beruf#mender of clothes, botching tailor (Latin)
sartor#Schneider: schnitt und nähte Kleidung nach Maß, auf dem Dorf oft auf der Stör im Haus der Kunden (lat.)#Beruf#tailor, who cut and sewed clothes to measure, in villages often working in the customer's house (Latin)
sartrix#Näherin, Schneiderin (weibliche Form zu sartor) (lat.)#Beruf#seamstress, dressmaker (feminine of sartor) (Latin)
satrapa#Amtmann, Landvogt (scherzhaft-gelehrte Übertragung des persischen Titels) (lat.)#Beruf#district officer, bailiff (learned use of the Persian title) (Latin)
Sattler#stellt Sättel und Geschirr her#Beruf#saddler
Saturnini#Heiligentag Saturnin, 29. November#Datierung#feast of St Saturnin, 29 November
Säuferwahnsinn#Delirium tremens#Krankheit#delirium tremens
Säugamme#Amme, die ein fremdes Kind stillt#Beruf#wet nurse
Sauhirt#Schweinehirt#Beruf#swineherd
Säumer#befördert Waren mit Saumtieren über das Gebirge#Beruf#muleteer, packhorse driver
sc.#scilicet: nämlich (lat.)#Abkürzung#namely (Latin)
scabinus#Schöffe: Beisitzer und Urteiler am Gericht (lat.)#Beruf#lay judge, alderman sitting in court (Latin)
scarlatina#Scharlach (lat.)#Krankheit#scarlet fever (Latin)
Schafblattern#Windpocken (Varizellen)#Krankheit#chickenpox (varicella)
Schäfer#Hirt der Schafe, oft mit eigener Herde oder im Dienst einer Gemeinde oder Gutsherrschaft#Beruf#shepherd
Schäferknecht#Gehilfe des Schäfers#Beruf#shepherd's helper
Schäfermeister#Oberschäfer einer großen Gutsschäferei mit Knechten#Beruf#head shepherd of a large estate flock with his men
Schäffel#bayerischer Scheffel: Getreidemaß von 6 Metzen, 222,36 l#Maß und Münze#Bavarian bushel: grain measure of 6 Metzen, 222.36 litres
Schäffler#Böttcher (bayerisch)#Beruf#cooper (Bavarian)
Schaffner#Verwalter, Rechnungsführer (besonders eines Stifts oder Klosters)#Beruf#steward, accountant (especially of a foundation or monastery)
Schanker#Geschwür an den Geschlechtsteilen: harter Schanker bei Syphilis, weicher Schanker (Ulcus molle)#Krankheit#chancre: hard chancre of syphilis, soft chancre (chancroid)
Schankgerechtigkeit#Recht, Getränke auszuschenken#Land und Abgaben#right to sell drink
Schankwirt#Wirt, der Getränke ausschenkt#Beruf#publican, tavern keeper
Scharbock#Skorbut#Krankheit#scurvy
Scharfrichter#Henker, vollstreckte Todes- und Leibesstrafen; oft zugleich Abdecker und Heilkundiger#Beruf#executioner; often also knacker and healer
Scharlach#Scharlachfieber#Krankheit#scarlet fever
Scharlachfieber#Scharlach#Krankheit#scarlet fever
Scharwerk#Frondienst (ostdeutsch, bayerisch)#Land und Abgaben#labour service (East German, Bavarian)
Scharwerker#Hilfsarbeiter, den ein Instmann dem Gut stellen musste (ostpreußisch)#Stand#helper an estate labourer had to provide to the estate (East Prussian)
Schatzung#Steuer, Vermögensschätzung für die Steuer#Land und Abgaben#tax, assessment of property for tax
Scheffel#Hohlmaß für Getreide, regional sehr verschieden (preußischer Scheffel etwa 55 Liter, bayerischer etwa 222 Liter)#Maß und Münze#bushel, dry measure for grain, very different by region (Prussian about 55 litres, Bavarian about 222 litres)
Scheffelsaat#Fläche, die mit einem Scheffel Saatgut besät wird#Maß und Münze#area sown with a bushel of seed
Scheidemünze#Kleinmünze, deren Metallwert unter dem Nennwert liegt#Maß und Münze#token coin whose metal is worth less than its face value
Scheidung von Tisch und Bett#Trennung der Eheleute ohne Auflösung der Ehe#Recht#separation from bed and board without dissolving the marriage
Schenke#Wirtshaus#Allgemein#tavern
Scherenschleifer#zog mit dem Schleifkarren von Haus zu Haus und schliff Scheren, Messer und Werkzeug#Beruf#travelled from house to house with a grinding barrow and sharpened scissors, knives and tools
Schfl.#Scheffel#Abkürzung#bushel
Schichtmeister#Rechnungsführer einer Grube, der Löhne und Ausgaben verwaltete#Beruf#accountant of a mine who handled wages and costs
Schieferdecker#deckte Dächer, Türme und Wetterseiten mit Schieferplatten, die er mit dem Schieferhammer zurichtete und auf die Schalung nagelte; vor allem in Schiefergegenden (Thüringen, Rheinland, Westfalen, Hessen) und an Kirchtürmen; heute Dachdecker#Beruf#covered roofs, towers and weather walls with slates, which he dressed with the slater's hammer and nailed to the boarding; mainly in slate regions (Thuringia, Rhineland, Westphalia, Hesse) and on church towers; today roofer
Schiffer#führte ein Lastschiff, meist auf Flüssen und Kanälen, und beförderte Waren, oft als Eigentümer des Schiffs; an der Küste auch Führer eines Handelsschiffs; heute Binnenschiffer, Schiffsführer#Beruf#commanded a cargo vessel, mostly on rivers and canals, and carried goods, often as the owner of the boat; on the coast also master of a merchant ship; today inland waterway skipper, boatmaster
Schiffsfieber#Fleckfieber auf Schiffen (Typhus exanthematicus)#Krankheit#ship fever: epidemic typhus
Schilling#Rechnungs- und Münzeinheit, regional verschieden, meist 12 Pfennig; in Lübeck und Hamburg ein Sechzehntel Mark#Maß und Münze#shilling, unit of account and coin varying by region, mostly 12 pfennig; in Lübeck and Hamburg a sixteenth of a mark
Schindelmacher#spaltete aus Fichten-, Lärchen- oder Eichenholz dünne Brettchen (Schindeln) zum Decken von Dächern und Wänden; vor allem in Wald- und Gebirgsgegenden, oft als Winterarbeit neben der Landwirtschaft; heute fast nur noch in der Denkmalpflege#Beruf#split thin boards (shingles) from spruce, larch or oak for covering roofs and walls; mainly in forest and mountain regions, often as winter work beside farming; today almost only in the care of historic buildings
Schinder#Abdecker, Wasenmeister#Beruf#knacker, flayer
Schlachter#Metzger (norddeutsch)#Beruf#butcher (North German)
Schlachtmonat#November#Datierung#November
Schlafsucht#krankhafte Schläfrigkeit (Somnolenz), etwa bei Hirnentzündung oder vor dem Tod#Krankheit#morbid sleepiness (somnolence), for instance in encephalitis or before death
Schlag#Schlaganfall#Krankheit#stroke
Schlagfluss#Schlaganfall#Krankheit#apoplexy, stroke
schleichendes Fieber#langsam zehrendes Fieber, meist Tuberkulose (Zehrfieber)#Krankheit#slow wasting fever, mostly tuberculosis
Schleimfieber#Fieber mit Magen- und Darmbeschwerden, oft Bauchtyphus#Krankheit#mucous fever, often typhoid
Schleimschlag#Erstickung an Schleim in den Luftwegen, meist Lungenödem bei Alten und Schwerkranken#Krankheit#suffocation by phlegm, mostly pulmonary oedema in the old and gravely ill
Schleusenmeister#bediente und beaufsichtigte eine Schleuse an Fluss oder Kanal#Beruf#lock keeper on a river or canal
Schlosser#stellt Schlösser, Schlüssel und Beschläge her#Beruf#locksmith
Schmelzer#schmilzt Erz in der Hütte#Beruf#smelter
Schmied#bearbeitete Eisen im Schmiedefeuer mit Hammer und Amboss; der Dorfschmied beschlug Pferde und Ochsen, schmiedete und schärfte Pflüge, Eggen, Sensen, Äxte, Ketten und Beschläge und zog mit dem Wagner die Radreifen auf; in Städten früh in Huf-, Grob-, Klein-, Nagel-, Messer- und Waffenschmiede geteilt; heute Metallbauer oder Hufschmied#Beruf#smith, who worked iron in the forge with hammer and anvil; the village smith shod horses and oxen, forged and sharpened ploughs, harrows, scythes, axes, chains and fittings and with the wheelwright put the iron tyres on wheels; in towns early divided into farriers, blacksmiths, locksmiths, nail smiths, cutlers and armourers; today metalworker or farrier
Schneeberger Krankheit#Lungenkrebs der Erzbergleute im Erzgebirge durch Radon, früher als Bergsucht bezeichnet#Krankheit#lung cancer of ore miners in the Erzgebirge caused by radon, formerly called Bergsucht
Schneider#schnitt nach Maß Kleidung zu und nähte sie, meist aus dem Stoff, den der Kunde brachte; seit dem 12./13. Jahrhundert städtisches Zunfthandwerk (Schneiderzünfte etwa Braunschweig 1325, Frankfurt 1352), auf dem Land oft arm und als Störschneider von Hof zu Hof ziehend; ältere Namen Schröder, Schrader; heute Maßschneider#Beruf#tailor, who cut and sewed clothes to measure, mostly from cloth the customer brought; from the 12th/13th century an urban guild craft (tailors' guilds e.g. Brunswick 1325, Frankfurt 1352), in the countryside often poor and going from farm to farm to work in the customer's house; older names Schröder, Schrader
Schnur#Schwiegertochter#Verwandtschaft#daughter-in-law
Schock#60 Stück (fünf Dutzend)<br>auch Rechnungsmünze: 60 Groschen#Maß und Münze#threescore, 60 pieces; also money of account: 60 groschen
Schöffe#Beisitzer eines Gerichts, Urteiler#Beruf#lay judge, alderman
Scholasticae#Heiligentag Scholastika, 10. Februar#Datierung#feast of St Scholastika, 10 February
Schönfärber#färbt in leuchtenden, feinen Farben#Beruf#dyer in fine colours
Schoppen#Flüssigkeitsmaß, etwa ein Viertel bis ein halber Liter#Maß und Münze#liquid measure of about a quarter to half a litre
Schornsteinfeger#fegte die Schornsteine von Ruß, damit sie nicht in Brand gerieten; oft aus Oberitalien und dem Tessin eingewandert, später mit festem Kehrbezirk; heute ebenso Schornsteinfeger#Beruf#swept soot from chimneys to prevent fires; often immigrants from northern Italy and Ticino, later with a fixed district; today still chimney sweep
Schoss#Steuer, besonders städtische Vermögenssteuer#Land und Abgaben#scot, tax, especially a town's property tax
Schreiner#Tischler (süd- und westdeutsch)#Beruf#joiner, cabinetmaker (South and West German)
Schröder#Schneider (niederdeutsch, älteste Bezeichnung: „der den Stoff zuschneidet“); nicht zu verwechseln mit Schröter#Beruf#tailor (Low German, oldest name: "the one who cuts the cloth"); not to be confused with Schröter
Schröter#Lastträger, der Fässer verlädt (Wein-, Bierschröter)<br>regional: Schneider#Beruf#porter loading barrels; in some regions: tailor
Schub#Abschiebung mittelloser Fremder von Ort zu Ort in ihre Heimatgemeinde (Schubwesen)#Recht#removal of destitute strangers from place to place to their home community
Schuh#Fuß als Längenmaß (süddeutsch, schweizerisch)#Maß und Münze#foot as a measure of length (South German, Swiss)
Schuldbrief#Schuldschein, Schuldurkunde#Recht#bond, deed of debt
Schulhalter#Lehrer, oft ohne feste Ausbildung#Beruf#schoolkeeper, teacher often without training
Schulmeister#Lehrer, besonders an einer Dorfschule#Beruf#schoolmaster, especially of a village school
Schulte#Dorfvorsteher (westfälisch); auch Inhaber eines Schultenhofes#Beruf#village headman (Westphalian); also holder of a headman's farm
Schultenhof#Hof eines Schulten (westfälisch)#Land und Abgaben#headman's farm (Westphalian)
Schulth.#Schultheiß#Abkürzung#village headman
Schultheiß#Dorf- oder Stadtvorsteher, zugleich Richter (im Namen der Herrschaft)#Beruf#village or town headman and judge (for the lord)
Schulze#Dorfvorsteher (nord- und mitteldeutsch)#Beruf#village headman (North and Central German)
Schupflehen#südwestdeutsche Leiheform auf Lebenszeit oder kürzer, die der Herr jederzeit aufkündigen konnte (den Inhaber hinausschupfen)#Land und Abgaben#South-West German tenure for life or less, which the lord could end at any time (push the holder out)
Schürken#Zuckungen, Krämpfe, besonders bei Säuglingen und Kleinkindern (niederdeutsch, z. B. Lippe und Niedersachsen im 18. und 19. Jahrhundert); oft beim Zahnen, aber auch als Begleiterscheinung von Durchfall, Würmern, Fieberkrankheiten oder Vergiftung; heute meist nicht mehr genau bestimmbar, häufig Fieberkrämpfe oder Krampfanfälle bei schweren Infekten#Krankheit#convulsions, fits, especially in infants and small children (Low German, e.g. Lippe and Lower Saxony in the 18th and 19th centuries); often when teething, but also accompanying diarrhoea, worms, fevers or poisoning; today mostly impossible to identify exactly, often febrile seizures or fits in severe infections
Schuster#Schuhmacher#Beruf#shoemaker
Schutzbürger#Einwohner einer Stadt mit obrigkeitlichem Schutz, aber ohne volles Bürgerrecht#Stand#resident of a town under official protection but without full burgher rights
Schutzgeld#Abgabe für den Schutz durch Herrschaft oder Stadt (z. B. von Beisassen und Schutzjuden)#Land und Abgaben#protection money paid to the lord or town (e.g. by non-citizen residents and protected Jews)
Schutzjude#Jude, der gegen Abgaben einen obrigkeitlichen Schutzbrief besitzt#Stand#protected Jew holding a letter of protection for a fee
Schutzverwandter#Einwohner, der gegen Schutzgeld unter dem Schutz der Stadt lebt, ohne Bürgerrecht#Stand#resident living under the town's protection for a fee, without citizenship
Schwabenkinder#Kinder armer Bergbauern aus Tirol, Vorarlberg und der Schweiz, die jeden Sommer auf Kindermärkten in Oberschwaben als Hütekinder und Mägde verdingt wurden; bis ins frühe 20. Jahrhundert#Beruf#children of poor mountain farmers from Tyrol, Vorarlberg and Switzerland, hired out every summer at children's markets in Upper Swabia as herd boys and maids; until the early 20th century
Schwabenspiegel#süddeutsches Rechtsbuch des späten 13. Jahrhunderts#Recht#South German law book of the late 13th century
Schwachheit#Schwäche; bei Neugeborenen: zu schwach zum Leben#Krankheit#weakness; of newborns: too weak to live
Schwager#Bruder des Ehegatten oder Ehemann der Schwester<br>älter auch allgemein: angeheirateter Verwandter#Verwandtschaft#brother-in-law; older also: relative by marriage in general
Schwägerin#Schwester des Ehegatten oder Ehefrau des Bruders#Verwandtschaft#sister-in-law
Schwäher#Schwiegervater#Verwandtschaft#father-in-law
Schwaiger#Inhaber einer Schwaige, eines Viehhofs mit Milchwirtschaft (bayerisch)#Beruf#holder of a dairy farm (Bavarian)
Schwämmchen#Soor, Pilzbefall im Mund bei Säuglingen#Krankheit#thrush in infants
Schwäre#Geschwür, Eiterbeule#Krankheit#boil, abscess
Schwarzbäcker#Bäcker von Roggen- oder Schwarzbrot#Beruf#baker of rye bread
schwarzer Sonntag#Sonntag Judica, 14 Tage vor dem Ostersonntag (Passionssonntag)#Datierung#Black Sunday: Judica, 14 days before Easter Sunday
schwarzer Tod#Pest, besonders die große Pestwelle von 1347 bis 1351#Krankheit#Black Death: plague, especially the great epidemic of 1347 to 1351
Schwarzfärber#färbt schwarz und in dunklen Farben#Beruf#black dyer
Schweinehirt#Hüter der Schweine, oft der Gemeinde#Beruf#swineherd
Schweißsucht#Englischer Schweiß, Schweißkrankheit des 15. und 16. Jahrhunderts#Krankheit#sweating sickness of the 15th and 16th centuries
Schweizer#Melker und Viehpfleger auf einem Gut (Oberschweizer, Unterschweizer), nach den Schweizer Sennen benannt; in Nord- und Ostdeutschland verbreitet; auch Schweizer Herkunft, der Zusammenhang zeigt es#Beruf#dairyman and cattle keeper on an estate (head and under-dairyman), named after the Swiss herdsmen; common in northern and eastern Germany; also a Swiss by origin, the context shows which
schwere Not#Epilepsie#Krankheit#epilepsy
Schwermut#Melancholie, Depression#Krankheit#melancholy
Schwertfeger#schliff, polierte und montierte Schwertklingen und andere Blankwaffen (Feger: Polierer); heute Kunstschmied#Beruf#ground, polished and hilted sword blades and other edged weapons; today art smith
Schwertmagen#Verwandte im Mannesstamm, väterlicherseits#Verwandtschaft#kin on the sword side, in the male line
Schwieger#Schwiegermutter#Verwandtschaft#mother-in-law
Schwiegereltern#Eltern des Ehegatten#Verwandtschaft#parents-in-law
Schwiegermutter#Mutter des Ehegatten (alt Schwieger)#Verwandtschaft#mother-in-law
Schwiegersohn#Ehemann der Tochter (alt Eidam, Tochtermann)#Verwandtschaft#son-in-law
Schwiegertochter#Ehefrau des Sohnes (alt Schnur, Sohnsfrau)#Verwandtschaft#daughter-in-law
Schwiegervater#Vater des Ehegatten (alt Schwäher)#Verwandtschaft#father-in-law
Schwindsucht#Lungentuberkulose<br>allgemein: jede Krankheit mit langsamer Abmagerung und Kräfteverfall#Krankheit#consumption, pulmonary tuberculosis; generally any wasting disease
Schwippschwager#Bruder oder Schwager des Schwagers oder der Schwägerin; Ehemann der Schwägerin#Verwandtschaft#brother-in-law's brother or brother-in-law; husband of a sister-in-law
scilicet#nämlich, das heißt (lat.)#Latein#namely, that is (Latin)
scirrhus#harte Geschwulst; meist Krebs (lat.)#Krankheit#hard tumour; mostly cancer (Latin)
scorbutus#Skorbut, Scharbock (lat.)#Krankheit#scurvy (Latin)
scriba#Schreiber: Stadt-, Gerichts- oder Amtsschreiber (lat.)#Beruf#scribe, clerk of a town, court or office (Latin)
scriniarius#Schreiner, Tischler: fertigte Möbel, Truhen und Schreine (von scrinium: Schrein; daher das deutsche Wort Schreiner) (lat.)#Beruf#joiner, cabinetmaker, who made furniture, chests and shrines (from scrinium: shrine; hence German Schreiner) (Latin)
scrophula#Skrofeln: Lymphknotentuberkulose am Hals (Skrofulose) (lat.)#Krankheit#scrofula: tuberculosis of the neck glands (Latin)
scrutarius#Trödler, Altwarenhändler (von scruta: Trödelkram) (lat.)#Beruf#dealer in second-hand goods (from scruta: frippery) (Latin)
sculptor#Bildhauer, Bildschnitzer: schuf Figuren aus Stein oder Holz (lat.)#Beruf#sculptor, carver of figures in stone or wood (Latin)
scultetus#Schultheiß, Schulze: Dorfvorsteher und Richter im Namen der Herrschaft (lat.)#Beruf#village headman and judge acting for the lord (Latin)
se ipsum suspendit#hat sich selbst erhängt#Latein#hanged himself
Sebastiani#Sebastianstag, 20. Januar#Datierung#St Sebastian, 20 January
Sechser#Münze zu 6 Pfennig oder 6 Kreuzer#Maß und Münze#coin of 6 pfennig or 6 kreuzer
Sechsling#norddeutsche Münze zu 6 Pfennig, ein halber Schilling#Maß und Münze#sechsling, North German coin of 6 pfennig, half a shilling
Sechswöchnerin#Wöchnerin in den sechs Wochen nach der Geburt, bis zum Kirchgang#Allgemein#woman in the six weeks after childbirth, until her churching
Sechzehntelhof#Sechzehntel eines ganzen Hofes nach dem Hoffuß, meist eine leere Sölde oder ein Häusl fast ohne Grund#Land und Abgaben#sixteenth of a whole farm in the Hoffuß, mostly an empty Sölde or cottage with almost no land
secretarius#Sekretär, Geheimschreiber eines Herrn oder Amtes (lat.)#Beruf#secretary of a lord or office (Latin)
secunda#zweite#Latein#second
secundae nuptiae#zweite Ehe, Wiederverheiratung (lat.)#Latein#second marriage, remarriage (Latin)
secundo#am zweiten; zweitens#Latein#on the second; secondly
sedecim#sechzehn#Latein#sixteen
Seelamt#feierliche Messe für einen Verstorbenen#Kirche#solemn requiem mass
Seelenmesse#Messe für einen Verstorbenen#Kirche#requiem mass for a deceased person
Seelenregister#Verzeichnis aller Pfarrangehörigen nach Haushalten#Kirche#register of souls, list of all parishioners by household
Seidel#Flüssigkeitsmaß, etwa 0,35 bis 0,5 Liter#Maß und Münze#liquid measure of about 0.35 to 0.5 litres
Seidenweber#webte Stoffe, Bänder und Samt aus Seide, seit dem 17. und 18. Jahrhundert oft in Manufakturen (etwa in Krefeld, Berlin und Wien), vielfach von Glaubensflüchtlingen eingeführt; heute Weber, Textilindustrie#Beruf#wove cloth, ribbons and velvet of silk, from the 17th and 18th centuries often in manufactories (for example in Krefeld, Berlin and Vienna), often brought in by religious refugees; today weaver, textile industry
Seifensieder#kochte Fett, meist Rindertalg, mit einer Lauge aus Holzasche oder Pottasche zu Schmier- und Kernseife für Haushalt, Walker und Bleicher; zog aus dem übrigen Talg oft auch Kerzen (daher Seifensieder und Lichtzieher in einer Zunft); wegen Feuergefahr und Gestank meist am Stadtrand#Beruf#soap boiler, who boiled fat, mostly beef tallow, with lye from wood ash or potash into soft and hard soap for households, fullers and bleachers; often also made tallow candles (hence soap boilers and chandlers in one guild); because of fire risk and stench usually at the edge of town
Seiler#drehte aus Hanf oder Flachs Schnüre, Stricke, Seile und Taue: spann die Fasern rückwärtsgehend auf der Seilerbahn mit dem Seilerrad und schlug die Garne dann zu Seilen zusammen; für Landwirtschaft, Bau, Brunnen, Fischerei und Schifffahrt; nach 1860 von Spinnmaschine, Kette und Drahtseil weitgehend verdrängt#Beruf#ropemaker, who made twine, cords, ropes and cables from hemp or flax: spun the fibre walking backwards along the ropewalk with the spinning wheel and then laid the yarns into rope; for farming, building, wells, fishing and shipping; largely displaced after 1860 by spinning machines, chains and wire rope
Seitenstechen#Stechen in der Seite; als Todesursache meist Rippenfell- oder Lungenentzündung#Krankheit#stitch in the side; as a cause of death mostly pleurisy or pneumonia
Seitenverwandte#Verwandte in der Seitenlinie (Geschwister, Onkel, Vettern)#Verwandtschaft#collateral relatives
sel.#selig: verstorben#Abkürzung#blessed, the late
selbig#derselbe, der genannte#Allgemein#the same, the said
Selbstentleibung#Selbstmord#Allgemein#suicide
Selde#kleines Haus mit wenig Land (süddeutsch)#Land und Abgaben#cottage with little land (South German)
Seldner#Kleinbauer mit Haus und wenig Land (süddeutsch)#Stand#smallholder with a cottage (South German)
selig#verstorben (nach oder vor einem Namen: „der selige Hans“)#Allgemein#the late, deceased ("der selige Hans")
sellarius#Sattler: machte Sättel, Kummete und Geschirr (von sella: Sattel) (lat.)#Beruf#saddler, who made saddles, collars and harness (from sella: saddle) (Latin)
semel#einmal#Latein#once
sen.#senior: der Ältere (lat.)#Abkürzung#the elder (Latin)
senator#Ratsherr: Mitglied des Stadtrats (lat.)#Beruf#councillor, member of the town council (Latin)
senatus#Rat einer Stadt (lat.)#Latein#town council (Latin)
Sendgericht#kirchliches Sittengericht bei der Visitation einer Pfarrei (Send)#Kirche#church court on morals held at the visitation of a parish
senex#Greis, alter Mann; alt#Latein#old man; old
senio confectus#vom Alter entkräftet#Latein#worn out by old age
senior#der Ältere (zur Unterscheidung vom gleichnamigen Sohn)#Latein#the elder (to tell him from a son of the same name)
senium#Greisenalter, Altersschwäche (lat.)#Krankheit#old age, senility (Latin)
Senn#Hirt und Käser auf der Alm, der das Vieh über den Sommer hütete und die Milch verarbeitete (alpenländisch)#Beruf#herdsman and cheesemaker on the alpine pasture, who kept the cattle over summer and made cheese (Alpine)
Senner#Senn (alpenländisch)#Beruf#alpine herdsman and cheesemaker
Sennerin#Frau, die auf der Alm das Vieh versorgte und die Milch verarbeitete (Almerin)#Beruf#woman keeping the cattle and making cheese on the alpine pasture
Sensenschmied#schmiedete Sensen, Sicheln und Strohmesser aus Stahl, seit dem 16. Jahrhundert in wassergetriebenen Hammerwerken, in denen 18 bis 20 Schmiede arbeitsteilig 70 bis 200 Sensen am Tag fertigten; berühmt die blauen Sensen aus Oberösterreich und der Steiermark und die weißen aus dem Bergischen Land und Sauerland; mit der Mechanisierung der Landwirtschaft im 20. Jahrhundert fast verschwunden#Beruf#scythe smith, who forged scythes, sickles and chaff knives of steel, from the 16th century in water-driven hammer works where 18 to 20 smiths, dividing the work, made 70 to 200 scythes a day; famous were the blue scythes of Upper Austria and Styria and the white ones of the Bergisches Land and Sauerland; almost vanished with the mechanization of farming in the 20th century
sep.#sepultus, sepulta: begraben (lat.)#Abkürzung#buried (Latin)
separatio a thoro et mensa#Trennung von Tisch und Bett (Trennung ohne Auflösung der Ehe)#Latein#separation from bed and board (without dissolving the marriage)
Separation#Zusammenlegung der Grundstücke und Teilung des Gemeindelands (18. und 19. Jahrhundert)#Land und Abgaben#enclosure: consolidation of holdings and division of common land (18th and 19th century)
sepelivi#ich habe begraben (der Pfarrer spricht von sich selbst)#Latein#I buried (the priest of himself)
septem#sieben#Latein#seven
Septem Dormientium#Siebenschläfer, 27. Juni#Datierung#feast of the Seven Sleepers, 27 June
Septem Fratrum#Sieben Brüder, 10. Juli#Datierung#feast of the Seven Brothers, 10 July
Septembris#des September, im September (lat.)#Datierung#of September (Latin)
septendecim#siebzehn#Latein#seventeen
septima#siebte#Latein#seventh
septima decima#siebzehnte (lat.)#Latein#seventeenth (Latin)
septimana#Woche#Latein#week
septimanarum#(im Alter) von ... Wochen#Latein#of ... weeks (of age)
septimo#am siebten (Tag), im siebten (Jahr): Ordnungszahl 7 im Ablativ, wie sie in Daten steht#Latein#on the seventh (day), in the seventh (year): ordinal 7 in the ablative, as used in dates
septimo decimo#am siebzehnten (Tag); auch decimo septimo geschrieben#Latein#on the seventeenth (day); also written decimo septimo
septingentesimo#siebenhundertsten (in Jahreszahlen 17..)#Latein#seven hundredth (in dates 17..)
septingenti#siebenhundert (Grundzahl, 700); in Jahreszahlen: mille septingenti = 1700#Latein#seven hundred (cardinal, 700); in years: mille septingenti = 1700
septuagenarius#siebzigjährig#Latein#seventy years old
Septuagesima#Sonntag Septuagesimä, 9. Sonntag vor Ostern#Datierung#Septuagesima, ninth Sunday before Easter
Septuagesimae#Sonntag Septuagesimä, 9. Sonntag vor Ostern (dritter Sonntag vor der Fastenzeit)#Datierung#Septuagesima, ninth Sunday before Easter
septuagesimo#im siebzigsten; in Jahreszahlen: 70 (…70), z. B. millesimo septingentesimo septuagesimo = 1770#Latein#in the seventieth; in years: 70, e.g. millesimo septingentesimo septuagesimo = 1770
septuaginta#siebzig#Latein#seventy
sepult.#sepultus, sepulta: begraben (lat.)#Abkürzung#buried (Latin)
sepulta#begraben (von einer Frau oder einem Mädchen)#Latein#buried (of a woman or girl)
sepulti#begraben (Mehrzahl)<br>die Begrabenen#Latein#buried (plural); the buried
sepultura#Begräbnis, Beerdigung; auch Grabstätte#Latein#burial; also grave
sepultura asinina#Eselsbegräbnis: Verscharrung ohne kirchliches Geleit#Latein#ass's burial: burial without any church rites
sepultura ecclesiastica#kirchliches Begräbnis (lat.)#Latein#church burial (Latin)
sepultura honesta#ehrliches, ordentliches Begräbnis#Latein#honourable, regular burial
sepultus#begraben (von einem Mann oder Knaben)#Latein#buried (of a man or boy)
sepultus est#ist begraben worden#Latein#was buried
sequenti die#am folgenden Tag#Latein#on the following day
serarius#Schlosser: machte Schlösser, Riegel und Beschläge (von sera: Riegel) (lat.)#Beruf#locksmith, who made locks, bolts and fittings (from sera: bolt) (Latin)
serenissimus#durchlauchtigst: Anrede für regierende Fürsten (lat.)#Latein#most serene: address for reigning princes (Latin)
sericarius#Seidenweber; auch Seidenhändler (von sericum: Seide) (lat.)#Beruf#silk weaver; also silk merchant (from sericum: silk) (Latin)
serrator#Säger, Brettschneider: sägte Stämme zu Brettern und Balken (von serra: Säge) (lat.)#Beruf#sawyer, who sawed logs into boards and beams (from serra: saw) (Latin)
serva#Magd, Dienerin (weibliche Form zu servus) (lat.)#Beruf#maid, female servant (feminine of servus) (Latin)
Servatii#Servatiustag, 13. Mai#Datierung#St Servatius, 13 May
servitor#Diener, Bediensteter eines Herrn oder Hauses (lat.)#Beruf#servant, attendant of a master or household (Latin)
servus#Knecht, Diener (lat.)#Beruf#servant, farmhand (Latin)
sescenti#sechshundert (Nebenform von sexcenti) (Grundzahl, 600); in Jahreszahlen: mille sescenti = 1600#Latein#six hundred (variant of sexcenti) (cardinal, 600); in years: mille sescenti = 1600
Sester#Getreidemaß (südwestdeutsch, schweizerisch), regional verschieden (in Baden 15 Liter)#Maß und Münze#grain measure (South-West German, Swiss), varying by region (in Baden 15 litres)
Seuche#ansteckende Krankheit mit vielen Toten#Krankheit#epidemic
Severini#Heiligentag Severin von Köln, 23. Oktober (Köln)#Datierung#feast of St Severinus of Cologne, 23 October (Cologne)
Severini Noricorum#Heiligentag Severin von Noricum, 8. Januar#Datierung#feast of St Severinus of Noricum, 8 January
sex#sechs#Latein#six
sexagenarius#sechzigjährig#Latein#sixty years old
Sexagesimae#Sonntag Sexagesimä, 8. Sonntag vor Ostern#Datierung#Sexagesima, eighth Sunday before Easter
sexagesimo#im sechzigsten; in Jahreszahlen: 60 (…60), z. B. millesimo septingentesimo sexagesimo = 1760#Latein#in the sixtieth; in years: 60, e.g. millesimo septingentesimo sexagesimo = 1760
sexaginta#sechzig#Latein#sixty
sexcentesimo#sechshundertsten (in Jahreszahlen 16..)#Latein#six hundredth (in dates 16..)
sexcenti#sechshundert (Grundzahl, 600); in Jahreszahlen: mille sexcenti = 1600#Latein#six hundred (cardinal, 600); in years: mille sexcenti = 1600
sexta#sechste#Latein#sixth
sexta decima#sechzehnte (lat.)#Latein#sixteenth (Latin)
sexto#am sechsten (Tag), im sechsten (Jahr): Ordnungszahl 6 im Ablativ, wie sie in Daten steht#Latein#on the sixth (day), in the sixth (year): ordinal 6 in the ablative, as used in dates
sexto decimo#am sechzehnten (Tag); auch decimo sexto geschrieben#Latein#on the sixteenth (day); also written decimo sexto
sexus#Geschlecht#Latein#sex, gender
Sgr.#Silbergroschen#Abkürzung#silver groschen
sic#so (genau so in der Vorlage)#Latein#thus (exactly so in the source)
Siebenschläfer#Siebenschläfertag, 27. Juni#Datierung#Seven Sleepers, 27 June
Siebmacher#spannte Siebböden aus Rosshaar, Draht oder gespaltenem Holz in Holzreifen, für Mühlen, Küche und Landwirtschaft (Mehl-, Getreide- und Sandsiebe); kleines Stadthandwerk, dem sich mancherorts die Besenbinder anschlossen; heute industriell gefertigt#Beruf#stretched sieve bottoms of horsehair, wire or split wood in wooden hoops, for mills, kitchens and farms (flour, grain and sand sieves); a small town craft, which in some places the broom makers joined; today made industrially
Siebter#Gedenkgottesdienst am siebten Tag nach dem Tod#Kirche#memorial service on the seventh day after death
Siechenhaus#Haus für unheilbar Kranke, früher für Aussätzige#Allgemein#house for the incurably sick, earlier for lepers
Siechtum#langes, zehrendes Kranksein, dessen Ursache meist nicht genannt ist; heute chronische Krankheit#Krankheit#lingering illness whose cause is mostly not named; today chronic disease
signifer#Fähnrich, Fahnenträger (lat.)#Beruf#ensign, standard-bearer (Latin)
Sigrist#Küster (schweizerisch, südwestdeutsch)#Beruf#sexton (Swiss, South-West German)
Silbergroschen#preußische Münze ab 1821: ein Dreißigstel Taler, 12 Pfennig#Maß und Münze#silver groschen, Prussian coin from 1821: a thirtieth of a thaler, 12 pfennig
silva#Wald (lat.)#Land und Abgaben#wood, forest (Latin)
Silvester#letzter Tag des Jahres, 31. Dezember#Datierung#New Year's Eve, St Sylvester, 31 December
Silvestri#Heiligentag Silvester, 31. Dezember#Datierung#feast of St Silvester, 31 December
Simmer#Getreidemaß in Hessen und am Rhein; der großherzoglich hessische Simmer rund 32 l#Maß und Münze#grain measure of Hesse and the Rhineland; the grand-ducal Hessian Simmer about 32 litres
Simonis et Judae#Simon und Judas, 28. Oktober#Datierung#SS Simon and Jude, 28 October
Simri#Getreidemaß (württembergisch, etwa 22 Liter)#Maß und Münze#grain measure (Württemberg, about 22 litres)
sine#ohne#Latein#without
sine cantu#ohne Gesang (begraben)#Latein#without chant (buried)
sine liberis#ohne Kinder#Latein#without children
sine luce et cruce#ohne Licht und Kreuz, d. h. ohne kirchliche Feier begraben (z. B. bei Selbstmördern)#Latein#without light and cross, i.e. buried without church rites (e.g. suicides)
sine prole#ohne Nachkommen#Latein#without issue
sine sacramentis#ohne Sakramente (gestorben)#Latein#without the sacraments (died)
sintemal#da, weil#Allgemein#since, because
Sippe#Verwandtschaft, Geschlecht#Verwandtschaft#kin, clan
Sixti#Heiligentag Sixtus, 6. August#Datierung#feast of St Sixtus, 6 August
Skorbut#Vitamin-C-Mangelkrankheit (alt Scharbock)#Krankheit#scurvy, vitamin C deficiency
Skribent#Schreiber, Hilfsschreiber#Beruf#scribe, assistant clerk
Skrofeln#Skrofulose: geschwollene Halsdrüsen und Hautleiden, oft tuberkulös#Krankheit#scrofula, king's evil, often tuberculous
Skrofulose#geschwollene Lymphknoten am Hals, Hautleiden, oft tuberkulös#Krankheit#scrofula
so#als Relativwort oft: welcher, welche, welches („das Kind, so gestorben“)#Allgemein#as a relative often: who, which ("the child who died")
sobrina#Base zweiten Grades; später auch Nichte (lat.)#Latein#female second cousin; later also niece (Latin)
sobrinus#Vetter zweiten Grades: Sohn eines Vetters oder einer Base der Eltern; später auch Neffe (lat.)#Latein#second cousin: child of a parent's cousin; later also nephew (Latin)
socer#Schwiegervater#Latein#father-in-law
socrus#Schwiegermutter#Latein#mother-in-law
Söhnlein#kleiner Sohn#Verwandtschaft#little son
Sohnsfrau#Schwiegertochter#Verwandtschaft#daughter-in-law
Sölde#kleines Bauernanwesen, Haus mit wenig Land (süddeutsch)#Land und Abgaben#smallholding, cottage with little land (South German)
Söldner#Kleinbauer mit Haus und wenig Land (süddeutsch, von Selde: kleines Haus)<br>auch: Soldat, Söldling#Stand#smallholder with a cottage (South German); also: mercenary soldier
solemniter#feierlich (lat.)#Latein#solemnly (Latin)
solidus#Schilling (lat.)#Maß und Münze#shilling (Latin)
soluta#ledig, ungebunden (von einer Frau); oft von der Mutter eines unehelichen Kindes#Latein#single, unattached (of a woman); often of the mother of an illegitimate child
solutus#ledig, ungebunden (von einem Mann)#Latein#single, unattached (of a man)
Sonnabend#Samstag#Datierung#Saturday
Sonnenstich#Reizung der Hirnhäute durch starke Sonne auf dem Kopf#Krankheit#sunstroke
Sonntagsbuchstabe#Buchstabe A bis G, der im Kalender die Sonntage eines Jahres bezeichnet#Datierung#dominical letter, A to G, marking the Sundays of a year in the calendar
Sophiae#Sophientag, 15. Mai („kalte Sophie“); in Süddeutschland und Österreich der letzte der Eisheiligen#Datierung#St Sophia, 15 May ("cold Sophie"); in southern Germany and Austria the last of the ice saints
soror#Schwester#Latein#sister
soror germana#leibliche Schwester (von denselben Eltern)#Latein#full sister (same parents)
soror uterina#Halbschwester von derselben Mutter#Latein#half-sister by the same mother
sorores#Schwestern#Latein#sisters
sororis#der Schwester (Genitiv)#Latein#of the sister
sororius#Schwager, Mann der Schwester#Latein#brother-in-law, sister's husband
sothan#solch, so beschaffen#Allgemein#such, of that kind
Spanische Grippe#Influenza-Pandemie von 1918 bis 1920 mit sehr vielen Toten, auch unter jungen Erwachsenen#Krankheit#Spanish flu, influenza pandemic of 1918 to 1920 with very many deaths, also among young adults
Spanndienst#Frondienst mit Zugtieren und Wagen#Land und Abgaben#team service, labour with draught animals and cart
Spanne#Abstand von Daumen zu kleinem Finger der gespreizten Hand, etwa 20 bis 25 cm#Maß und Münze#span of the spread hand, about 20 to 25 cm
spasmus#Krampf (lat.)#Krankheit#spasm, cramp (Latin)
Speciestaler#tatsächlich geprägter Taler, im Unterschied zum Rechnungstaler#Maß und Münze#specie thaler, the coin actually struck, as against the thaler of account
spectabilis#ansehnlich, angesehen (Titel für Amtleute und Ratsherren)#Latein#respectable (title of officials and councillors)
Spengler#Klempner (süddeutsch, österreichisch)#Beruf#tinsmith, plumber (South German, Austrian)
sphacelus#Brand, völliges Absterben von Gewebe (Gangrän) (lat.)#Krankheit#mortification, complete gangrene (Latin)
Spielmann#Musikant#Beruf#minstrel, musician
Spindelmagen#Verwandte in weiblicher Linie, mütterlicherseits#Verwandtschaft#kin on the distaff side, in the female line
Spinner#spann mit Spindel oder Spinnrad Flachs, Hanf oder Wolle zu Garn, meist in Heimarbeit für Weber oder Verleger; seit dem 19. Jahrhundert auch Arbeiter einer Spinnerei; heute Textilindustrie (Spinnerei)#Beruf#spun flax, hemp or wool into yarn with spindle or spinning wheel, mostly at home for weavers or merchants; from the 19th century also a worker in a spinning mill; today textile industry (spinning mill)
Spinnerin#Frau, die mit Spinnrad oder Spindel Flachs, Hanf oder Wolle zu Garn spann, oft als Nebenerwerb armer Familien oder als Winterarbeit der Mägde in der Spinnstube; heute Textilindustrie (Spinnerei)#Beruf#woman who spun flax, hemp or wool into yarn with wheel or spindle, often as a sideline of poor families or as the maids' winter work in the spinning room; today textile industry (spinning mill)
Spinnhaus#Zucht- und Arbeitshaus, besonders für Frauen, die dort spinnen mussten#Recht#house of correction, especially for women, who had to spin there
Spital#Einrichtung zur Pflege von Armen, Alten und Kranken#Allgemein#hospital, almshouse for the poor, old and sick
Spitalmeister#Verwalter eines Spitals#Beruf#master of a hospital
Spitzpocken#Windpocken#Krankheit#chickenpox
sponsa#Braut#Latein#bride
sponsalia#Verlöbnis, Verlobung#Latein#betrothal, engagement
sponsalia de futuro#Verlöbnis: Versprechen einer künftigen Ehe (lat.)#Latein#betrothal: promise of a future marriage (Latin)
sponsi#die Brautleute; des Bräutigams (Genitiv)#Latein#the engaged couple; of the bridegroom
sponsor#Bürge; in Taufeinträgen: Pate#Latein#guarantor; in baptism entries: godparent
sponsus#Bräutigam#Latein#bridegroom
Sporer#stellt Sporen und Zaumzeugbeschläge her#Beruf#spurrier
Sprengel#Amtsbezirk eines Pfarrers oder Bischofs#Kirche#district of a pastor or bishop
spuria#unehelich; uneheliches Kind (Mädchen)#Latein#illegitimate; bastard (girl)
spurius#unehelich; uneheliches Kind (Knabe)#Latein#illegitimate; bastard (boy)
Sr.#Seiner (in Titeln: Seiner Majestät, Seiner Durchlaucht)#Abkürzung#his (in titles)
Ss.#Sancti: die Heiligen; auch Sanctissimus: allerheiligst (lat.)#Abkürzung#Saints; also Most Holy (Latin)
St.#Sankt<br>auch: Stück#Abkürzung#Saint; also: piece
st. n.#stilo novo: neuen Stils (gregorianisch) (lat.)#Abkürzung#new style (Gregorian) (Latin)
st. v.#stilo vetere: alten Stils (julianisch) (lat.)#Abkürzung#old style (Julian) (Latin)
stabularius#Stallknecht; auch Stallmeister (von stabulum: Stall) (lat.)#Beruf#stable hand; also master of the stable (from stabulum: stable) (Latin)
Stadtknecht#Diener des Stadtrats, Ordnungshüter#Beruf#town servant, constable
Stadtmusikus#Stadtmusikant mit dem Vorrecht, in der Stadt zu spielen#Beruf#town musician holding the town's music privilege
Stadtpfeifer#Stadtmusikant#Beruf#town piper, town musician
Stadtphysikus#Stadtarzt, Amtsarzt einer Stadt#Beruf#town physician
Stadtrecht#das Recht einer Stadt: Privilegien, Satzungen und Gerichtsbarkeit#Recht#town law: privileges, statutes and jurisdiction
Stadtschreiber#Schreiber und Kanzleivorsteher einer Stadt#Beruf#town clerk
Stallknecht#Knecht, der das Vieh im Stall versorgt#Beruf#stable hand
Stamm#Abstammungslinie, Familienzweig#Verwandtschaft#stock, line of descent
Stammbaum#Darstellung der Abstammung als Baum#Verwandtschaft#family tree
Stammtafel#Aufstellung der Nachkommen eines Stammvaters im Mannesstamm#Verwandtschaft#genealogical table of the male-line descendants
Stammvater#ältester bekannter Vorfahr einer Familie im Mannesstamm#Verwandtschaft#progenitor, founder of a family line
Standesamt#staatliche Behörde, die Geburten, Ehen und Sterbefälle beurkundet#Recht#civil registry office
Standesherr#Angehöriger des 1806 mediatisierten hohen Adels#Stand#member of the high nobility mediatized in 1806
stannarius#Zinngießer, Kannengießer: goss Teller, Kannen und Becher aus Zinn (von stannum: Zinn) (lat.)#Beruf#pewterer, who cast plates, jugs and cups of pewter (from stannum: tin) (Latin)
stannifusor#Zinngießer (wörtlich Zinngießer, von stannum und fundere) (lat.)#Beruf#pewterer (literally tin-caster) (Latin)
Stärkemacher#gewann Stärke aus Weizen oder Kartoffeln für Wäsche und Küche; heute Lebensmittelindustrie#Beruf#made starch from wheat or potatoes for laundry and kitchen; today food industry
Starrkrampf#Wundstarrkrampf, Tetanus#Krankheit#tetanus
Starstecher#wandernder Wundarzt, der den grauen Star mit einer Nadel ins Augeninnere drückte (Starstich); heute Augenarzt#Beruf#itinerant surgeon who couched cataracts with a needle; today ophthalmologist
statuarius#Bildhauer, der Standbilder schuf (von statua: Standbild) (lat.)#Beruf#sculptor of statues (from statua: statue) (Latin)
status animarum#Seelenstand: Verzeichnis aller Pfarrangehörigen nach Häusern und Familien#Latein#state of souls: list of all parishioners by house and family
Staublunge#Pneumokoniose: Lungenschaden durch eingeatmeten Stein- oder Metallstaub, etwa bei Schleifern und Bergleuten#Krankheit#pneumoconiosis: lung damage from inhaled stone or metal dust, for instance in grinders and miners
Staupenschlag#Auspeitschung am Pranger, öffentliche Leibesstrafe#Recht#flogging at the pillory, public corporal punishment
Stechen#Seitenstechen, Rippenfell- oder Lungenentzündung#Krankheit#pleurisy, pneumonia
Steckfluss#Stickfluss: Erstickung durch Schleim oder Wasser in den Luftwegen#Krankheit#suffocative catarrh
Steiger#Aufseher der Bergleute unter Tage#Beruf#mine foreman
Stein#Nieren-, Blasen- oder Gallenstein; Steinleiden#Krankheit#stone (kidney, bladder or gall); the stone
Stein#Stein<br>als Gewicht meist 20 bis 22 Pfund (besonders für Wolle und Flachs)#Maß und Münze#stone; as a weight mostly 20 to 22 pounds (especially for wool and flax)
Steinbrecher#Arbeiter im Steinbruch#Beruf#quarryman
Steinmetz#bearbeitet Werkstein#Beruf#stonemason
Steinschneider#wandernder Wundarzt, der Blasensteine durch einen Schnitt entfernte; auch Edelsteinschneider, der Zusammenhang zeigt es; heute Urologe bzw. Edelsteinschleifer#Beruf#itinerant surgeon who cut out bladder stones; also gem cutter, the context shows which; today urologist or gem cutter
Steißgeburt#Geburt mit dem Steiß voran (Beckenendlage), früher gefährlich für Mutter und Kind#Krankheit#breech birth, formerly dangerous for mother and child
Stellmacher#Wagner: baut Wagen und Räder (norddeutsch)#Beruf#wheelwright (North German)
Stephani#Stephanstag, 26. Dezember#Datierung#St Stephen's Day, 26 December
Stephani papae#Heiligentag Stephan I. (Papst), 2. August#Datierung#feast of Pope Stephen I, 2 August
Ster#Raummaß für Holz: ein Kubikmeter#Maß und Münze#stere, measure of wood: one cubic metre
Sterbebuch#Kirchenbuch der Verstorbenen#Kirche#register of deaths
Sterbensläufte#Seuchenzeiten, Zeiten großen Sterbens#Krankheit#times of epidemic, times of great dying
Sterbfall#Abgabe an den Herrn beim Tod eines Hörigen (oft das beste Stück Vieh oder Gewand)#Land und Abgaben#heriot, due to the lord on a bondsman's death (often the best beast or garment)
Steuerbuch#Verzeichnis der Steuerpflichtigen#Land und Abgaben#tax register
Stickfluss#Erstickungsanfall durch Schleim oder Wasser in den Luftwegen (z. B. Lungenödem)#Krankheit#suffocative catarrh, choking from fluid in the airways
Stickhusten#Keuchhusten#Krankheit#whooping cough
Stiefbruder#Sohn des Stiefvaters oder der Stiefmutter aus einer anderen Ehe, ohne gemeinsamen Elternteil; in älteren Quellen mitunter auch für Halbbruder#Verwandtschaft#stepbrother, with no parent in common; in older sources sometimes also a half-brother
Stiefeltern#Stiefvater und Stiefmutter; auch ein leiblicher Elternteil mit seinem neuen Ehegatten#Verwandtschaft#step-parents; also a natural parent together with his or her new spouse
Stiefgeschwister#Kinder, die durch die Heirat ihrer Eltern in eine Familie kommen, ohne gemeinsamen Elternteil; in älteren Quellen mitunter auch für Halbgeschwister#Verwandtschaft#step-siblings, children brought together by their parents' marriage, with no parent in common; in older sources sometimes also half-siblings
Stiefkind#Kind des Ehegatten aus dessen früherer Ehe, das ein Elternteil in die neue Ehe mitbringt; ursprünglich „Waisenkind“#Verwandtschaft#stepchild, a child of the spouse from an earlier marriage, brought into the new marriage; originally "orphan"
Stiefmutter#Ehefrau des Vaters, die nicht die leibliche Mutter seines Kindes ist; durch Wiederheirat des Vaters, früher meist nach dem Tod der Mutter#Verwandtschaft#stepmother, the father's wife who is not the child's natural mother; through the father's remarriage, formerly mostly after the mother's death
Stiefschwester#Tochter des Stiefvaters oder der Stiefmutter aus einer anderen Ehe, ohne gemeinsamen Elternteil; in älteren Quellen mitunter auch für Halbschwester#Verwandtschaft#stepsister, with no parent in common; in older sources sometimes also a half-sister
Stiefsohn#Sohn des Ehegatten aus dessen früherer Ehe oder Beziehung#Verwandtschaft#stepson, the spouse's son from an earlier marriage or relationship
Stieftochter#Tochter des Ehegatten aus dessen früherer Ehe oder Beziehung#Verwandtschaft#stepdaughter, the spouse's daughter from an earlier marriage or relationship
Stiefvater#Ehemann der Mutter, der nicht der leibliche Vater ihres Kindes ist; entsteht durch Wiederheirat der Mutter, früher meist nach dem Tod des Vaters (stief- hieß ursprünglich „beraubt, verwaist“)#Verwandtschaft#stepfather, the mother's husband who is not the child's natural father; through the mother's remarriage, formerly mostly after the father's death (stief- originally meant "bereaved, orphaned")
Stiege#20 Stück#Maß und Münze#score, 20 pieces
Stift#bayerisch-österreichisch: jährliche Abgabe des Grundholden an den Grundherrn, auch der Zinstermin; Stiftbuch: Verzeichnis dieser Abgaben#Land und Abgaben#Bavarian-Austrian: the tenant's yearly due to the lord, also the day it was paid; Stiftbuch: register of these dues
Stiftsdame#Mitglied eines Damenstifts, meist adelige Frau ohne feierliche Gelübde (Kanonisse)#Kirche#canoness of a secular chapter, mostly a noblewoman without solemn vows
Stiftsherr#Mitglied eines Stiftskapitels (Kanoniker)#Kirche#canon of a collegiate chapter
stiller Freitag#Karfreitag#Datierung#Good Friday
stilles Begräbnis#Begräbnis ohne Glocken, Gesang und Predigt#Kirche#quiet burial without bells, singing or sermon
stilo novo#neuen Stils, gregorianisch (lat.)#Datierung#new style, Gregorian (Latin)
stilo vetere#alten Stils, julianisch (lat.)#Datierung#old style, Julian (Latin)
stirps#Stamm, Abstammung, Geschlecht#Latein#stock, descent, lineage
Stockmeister#Gefängniswärter (der Stock: Gefängnis)#Beruf#gaoler
Stolgebühren#Gebühren für Taufe, Trauung, Begräbnis und andere Amtshandlungen#Kirche#surplice fees for baptisms, weddings, burials and other rites
strangulatus#erwürgt, erdrosselt (lat.)#Latein#strangled (Latin)
strenuus#tapfer, rüstig; Beiwort für Ritter, Offiziere und Soldaten (lat.)#Latein#valiant, vigorous; honorific for knights, officers and soldiers (Latin)
Streurecht#Recht, im Wald Laub und Nadelstreu für den Stall zu rechen#Land und Abgaben#right to rake leaves and needles in the forest for bedding
Strohdecker#deckte Dächer von Bauernhäusern und Scheunen mit Bündeln aus Roggenstroh oder Schilf (Reet); auf dem Land verbreitet, in Städten wegen der Brandgefahr früh verboten; heute Reetdachdecker#Beruf#thatched the roofs of farmhouses and barns with bundles of rye straw or reed; common in the country, banned early in towns because of the fire risk; today thatcher
struma#Kropf (Schilddrüsenvergrößerung) (lat.)#Krankheit#goitre (enlarged thyroid) (Latin)
Strumpfstricker#strickte Strümpfe, Mützen und Handschuhe mit der Hand, als zünftiges Handwerk seit dem 16. Jahrhundert (in Straßburg 1535 belegt), süddeutsch und schweizerisch auch Lismer oder Hosenstricker; im 17./18. Jahrhundert vom Strumpfwirker mit dem Wirkstuhl verdrängt#Beruf#hand knitter of stockings, caps and gloves, a guild craft from the 16th century (recorded in Strasbourg in 1535), in the south and in Switzerland also called Lismer; displaced in the 17th/18th century by the frame knitter
Strumpfwirker#stellte Strümpfe, Mützen, Handschuhe und andere Maschenwaren auf dem Wirkstuhl her, der alle Maschen einer Reihe zugleich bildete (erfunden 1589 von William Lee); nach Deutschland vor allem von hugenottischen Flüchtlingen nach 1685 gebracht; Zentren u. a. Sachsen (Chemnitz), Württemberg, Erlangen; im späten 19. Jahrhundert von der Fabrik abgelöst#Beruf#frame knitter, who made stockings, caps, gloves and other knitwear on the stocking frame, which formed all stitches of a row at once (invented by William Lee in 1589); brought to Germany mainly by Huguenot refugees after 1685; centres included Saxony (Chemnitz), Württemberg and Erlangen; replaced by factories in the late 19th century
Stübchen#Flüssigkeitsmaß (norddeutsch), etwa 3,6 Liter#Maß und Münze#liquid measure (North German) of about 3.6 litres
Stube#beheizbarer Wohnraum#Allgemein#heated living room
Stüber#Kleinmünze am Niederrhein und in den Niederlanden; am Niederrhein 60 Stüber = 1 Reichstaler#Maß und Münze#stiver, small coin of the Lower Rhine and the Netherlands; on the Lower Rhine 60 stivers = 1 rixdollar
studiosus#Student#Latein#student
Stümper#Handwerker ohne Zunftrecht, Pfuscher#Stand#craftsman without guild right, botcher
stuprum#Unzucht, Schändung; außerehelicher Beischlaf#Latein#debauchery, defilement; extramarital intercourse
sua#seine, ihre (eigene)#Latein#his own, her own (feminine)
sub cond.#sub conditione: bedingungsweise (getauft) (lat.)#Abkürzung#conditionally (baptised) (Latin)
sub conditione#bedingungsweise (Taufe, wenn unsicher ist, ob das Kind schon gültig getauft war)#Latein#conditionally (baptism when it is uncertain whether a valid baptism already took place)
subditus#Untertan#Latein#subject
subitanea morte#durch plötzlichen Tod#Latein#by sudden death
subito#plötzlich#Latein#suddenly
submersa#ertrunken (weiblich)#Latein#drowned (feminine)
submersus#ertrunken (männlich)#Latein#drowned (masculine)
Substitut#Stellvertreter eines Pfarrers#Kirche#substitute for a pastor
subulcus#Schweinehirt (lat.)#Beruf#swineherd (Latin)
suburbanus#Vorstädter, Bewohner einer Vorstadt (lat.)#Latein#suburban, inhabitant of a suburb (Latin)
successor#Nachfolger (im Amt oder auf dem Hof)#Latein#successor (in office or on the farm)
sudor anglicus#Englischer Schweiß (lat.)#Krankheit#sweating sickness, English sweat (Latin)
suffocatio#Erstickung (lat.)#Krankheit#suffocation (Latin)
suffocatus#erstickt#Latein#suffocated
suicida#Selbstmörder#Latein#suicide (person)
Suitberti#Heiligentag Suitbert, 1. März (Kaiserswerth, Erzbistum Köln)#Datierung#feast of St Suitbert, 1 March (Kaiserswerth, archdiocese of Cologne)
Sumpffieber#Malaria#Krankheit#marsh fever: malaria
Superintendent#leitender evangelischer Geistlicher eines Kirchenbezirks#Kirche#superintendent, senior Protestant minister of a district
Superintendentur#Aufsichtsbezirk eines Superintendenten (evangelisch)#Kirche#superintendency (Protestant)
suppletae caeremoniae#die Taufzeremonien wurden nachgeholt (nach einer Nottaufe)#Latein#the ceremonies were supplied (after an emergency baptism)
supra#oben#Latein#above
supradictus#oben genannt#Latein#above-mentioned
susc.#susceptor, susceptrix: Pate, Patin (lat.)#Abkürzung#godfather, godmother (Latin)
suscepit#hob (das Kind aus der Taufe), war Pate oder Patin#Latein#received (the child from the font), stood godparent
susceptor#Pate, der das Kind aus der Taufe hebt#Latein#godfather, sponsor
susceptores#Paten (Mehrzahl)#Latein#godparents, sponsors
susceptrix#Patin, die das Kind aus der Taufe hebt#Latein#godmother
suspensus#erhängt, gehängt#Latein#hanged
sutor#Schuhmacher, Schuster: fertigte und flickte Schuhe und Stiefel (lat.)#Beruf#shoemaker, who made and mended shoes and boots (Latin)
sutor veteramentarius#Flickschuster: besserte alte Schuhe aus (lat.)#Beruf#cobbler, who mended old shoes (Latin)
suus#sein, ihr (eigen)#Latein#his own, her own
syncope#Ohnmacht, plötzliche Bewusstlosigkeit (lat.)#Krankheit#fainting (Latin)
syndicus#Syndikus, Rechtsberater einer Stadt oder Körperschaft (lat.)#Beruf#syndic, legal adviser of a town or body (Latin)
Tabakspinner#drehte die Tabakblätter zu Rollen oder Strängen (Rollentabak); in Tabakmanufakturen des 18. und 19. Jahrhunderts#Beruf#twisted tobacco leaves into rolls or ropes; in tobacco manufactories of the 18th and 19th centuries
tabellarius#Bote, Briefträger (von tabella: Schreibtafel, Brief) (lat.)#Beruf#messenger, letter carrier (from tabella: writing tablet, letter) (Latin)
taberna#Wirtshaus, Schenke; auch Laden (lat.)#Land und Abgaben#tavern, inn; also shop (Latin)
tabernarius#Wirt, Schankwirt (lat.)#Beruf#tavern keeper (Latin)
tabes#Auszehrung, Schwindsucht (lat.)#Krankheit#wasting, consumption (Latin)
Taferne#Wirtshaus mit Tafernrecht: durfte Gäste beherbergen, bewirten und Hochzeiten ausrichten (bayerisch, österreichisch)#Land und Abgaben#inn with the tavern right to lodge and feed guests and hold weddings (Bavarian, Austrian)
Tafernwirt#Wirt einer Taferne mit dem Recht, Gäste zu beherbergen und Hochzeiten auszurichten (bayerisch, österreichisch); heute Gastwirt#Beruf#keeper of an inn with the right to lodge guests and hold weddings (Bavarian, Austrian); today innkeeper
Tagelöhner#Arbeiter, der tageweise gegen Lohn arbeitet, meist ohne eigenen Grundbesitz#Beruf#day labourer, usually without land of his own
Taglöhner#oberdeutsche Form von Tagelöhner: arbeitete ohne feste Stelle gegen Tageslohn, meist in der Landwirtschaft (Ernte, Dreschen, Holz), oft zugleich Häusler oder Inwohner; heute Aushilfs- oder Saisonarbeiter#Beruf#Upper German form of Tagelöhner: worked without a fixed post for a day's wage, mostly on farms (harvest, threshing, wood), often also a cottager or lodger; today casual or seasonal worker
Tagner#Tagelöhner (süddeutsch, schweizerisch)#Beruf#day labourer (South German, Swiss)
Tagwerk#Flächenmaß, das an einem Tag bearbeitet werden kann (bayerisches Tagwerk 0,341 ha)#Maß und Münze#day's work, measure of land worked in a day (Bavarian 0.341 ha)
Taler#große Silbermünze (seit dem 16. Jahrhundert); Hauptrechnungseinheit in Nord- und Mitteldeutschland#Maß und Münze#thaler, large silver coin (from the 16th century); main unit of account in North and Central Germany
Tambour#Trommler#Beruf#drummer
Tante#Schwester des Vaters oder der Mutter, auch Frau des Onkels (alt Muhme, Base)#Verwandtschaft#aunt
Taufbuch#Kirchenbuch der Taufen#Kirche#register of baptisms
Taufe#Sakrament der Aufnahme in die Kirche#Kirche#baptism
Täufling#das zu taufende oder getaufte Kind#Kirche#child to be baptized or just baptized
Taufschein#Bescheinigung über die Taufe, Auszug aus dem Taufbuch#Allgemein#certificate of baptism
Taufzeuge#Pate, Zeuge bei der Taufe#Kirche#witness at a baptism, godparent
tector#Dachdecker; klassisch auch Verputzer, Stuckateur (von tegere: decken) (lat.)#Beruf#roofer; in classical Latin also plasterer (from tegere: to cover) (Latin)
tegularius#Ziegler, der Dachziegel machte; auch Ziegeldecker (von tegula: Dachziegel) (lat.)#Beruf#tile maker; also tile roofer (from tegula: roof tile) (Latin)
Teichgräber#grub und pflegte Fischteiche, Gräben und Dämme#Beruf#dug and maintained fishponds, ditches and dams
Teilungsvertrag#Vertrag über die Teilung eines Nachlasses#Recht#deed of partition of an estate
telonarius#Zöllner, Zolleinnehmer (lat.)#Beruf#toll collector (Latin)
templum#Kirche, Gotteshaus#Latein#church, temple
tempus clausum#geschlossene Zeit: Advent und Fastenzeit, in denen keine feierlichen Hochzeiten gehalten wurden (lat.)#Latein#closed season: Advent and Lent, when no solemn weddings were held (Latin)
tenens#Pate, der das Kind bei der Taufe hält (lat.)#Latein#godparent holding the child at baptism (Latin)
tenuit#hielt (das Kind bei der Taufe): war Pate (lat.)#Latein#held (the child at baptism): was godparent (Latin)
ter#dreimal#Latein#three times
terrae mandatus#der Erde übergeben, begraben#Latein#committed to the earth, buried
tertia#dritte#Latein#third
tertia decima#dreizehnte (Nebenform von decima tertia) (lat.)#Latein#thirteenth (variant of decima tertia) (Latin)
tertio#am dritten; drittens#Latein#on the third; thirdly
tertio decimo#am dreizehnten (Tag); auch decimo tertio geschrieben#Latein#on the thirteenth (day); also written decimo tertio
Terziar#Mitglied eines Dritten Ordens, das nach einer Ordensregel in der Welt lebte#Kirche#tertiary, member of a Third Order living by a rule in the world
Testament#letztwillige Verfügung#Recht#will, testament
Testamentsvollstrecker#vom Erblasser bestimmte Person, die den letzten Willen ausführt (Exekutor)#Recht#executor of a will
testamentum#Testament, letzter Wille (lat.)#Recht#will, last testament (Latin)
testes#Zeugen (Tauf- oder Trauzeugen)#Latein#witnesses (at a baptism or wedding)
testimonium#Zeugnis, Bescheinigung (lat.)#Latein#testimonial, certificate (Latin)
testis#Zeuge (Tauf- oder Trauzeuge)#Latein#witness (at a baptism or wedding)
tetanus#Starrkrampf (lat.)#Krankheit#tetanus (Latin)
tetanus neonatorum#Wundstarrkrampf der Neugeborenen durch Infektion des Nabels (lat.)#Krankheit#tetanus of the newborn from infection of the navel (Latin)
textor#Weber: webte Stoffe auf dem Webstuhl, auf dem Land meist Leinwand (Leineweber) (lat.)#Beruf#weaver, who wove cloth on the loom, in the country mostly linen (Latin)
textrix#Weberin (weibliche Form zu textor) (lat.)#Beruf#weaver, woman (feminine of textor) (Latin)
Tgl.#Tagelöhner#Abkürzung#day labourer
Tgw.#Tagwerk (Flächenmaß)#Abkürzung#Tagwerk (land measure)
Thaler#Taler (ältere Schreibung)#Maß und Münze#thaler (old spelling)
Theclae#Heiligentag Thekla, 23. September#Datierung#feast of St Thekla, 23 September
Theodori#Heiligentag Theodor, 9. November#Datierung#feast of St Theodor, 9 November
Theresianischer Kataster#österreichische Steuererhebung der Grundstücke um die Mitte des 18. Jahrhunderts (theresianische Steuerrektifikation)#Land und Abgaben#Austrian survey of land for tax in the mid-18th century
Thermidor#Monat des französischen Revolutionskalenders, etwa 19. Juli bis 17. August#Datierung#month of the French Republican calendar, about 19 July to 17 August
Thl.#Taler#Abkürzung#thaler
Thomae#Thomastag, 21. Dezember#Datierung#St Thomas, 21 December
Thomae Cantuariensis#Heiligentag Thomas Becket, 29. Dezember#Datierung#feast of St Thomas Becket, 29 December
Thomae de Aquino#Heiligentag Thomas von Aquin, 7. März#Datierung#feast of St Thomas Aquinas, 7 March
thorus#Bett, Ehebett; übertragen: Ehe#Latein#bed, marriage bed; figuratively: marriage
tibicen#Pfeifer, Flötenspieler (lat.)#Beruf#piper, flute player (Latin)
Tiburtii#Tiburtiustag, 14. April#Datierung#St Tiburtius, 14 April
Tiburtii et Valeriani#Heiligentag Tiburtius, 14. April#Datierung#feast of St Tiburtius, 14 April
tignarius#Zimmermann: zimmerte Balkenwerk, Dachstühle und Fachwerk (von tignum: Balken) (lat.)#Beruf#carpenter, who framed beams, roof trusses and half-timbering (from tignum: beam) (Latin)
Timothei#Heiligentag Timotheus, 24. Januar#Datierung#feast of St Timotheus, 24 January
Timothei et Symphoriani#Heiligentag Timotheus und Symphorian, 22. August#Datierung#feast of St Timotheus and Symphorian, 22 August
tinctor#Färber: färbte Garn und Tuch (von tingere: färben) (lat.)#Beruf#dyer of yarn and cloth (from tingere: to dye) (Latin)
Tischler#Möbel- und Bautischler#Beruf#joiner, cabinetmaker
tit.#titulo, Titel: mit (vollem) Titel (lat.)#Abkürzung#with (full) title (Latin)
Tlr.#Taler#Abkürzung#thaler
Tobsucht#Raserei, schwere Geisteskrankheit#Krankheit#raving madness
Töchterlein#kleine Tochter#Verwandtschaft#little daughter
Tochtermann#Schwiegersohn (süddeutsch, schweizerisch)#Verwandtschaft#son-in-law (South German, Swiss)
Tödden#wandernde Händler aus dem nördlichen Westfalen, besonders mit Leinen#Beruf#itinerant traders from northern Westphalia, especially in linen
Todfall#Abgabe beim Tod eines Hörigen#Land und Abgaben#heriot, death duty of a bondsman
Todfallsaufnahme#österreichisch: amtliche Aufnahme eines Todesfalls mit Angaben zu Erben und Vermögen, Beginn der Verlassenschaftsabhandlung (heute Todesfallaufnahme)#Recht#Austrian official record of a death with heirs and property, the start of probate
Tollwut#Virusinfektion durch Tierbiss, früher Hundswut oder Wasserscheu (Rabies)#Krankheit#rabies
Tonne#Fass; als Maß regional verschieden (für Bier, Hering, Getreide, Salz)#Maß und Münze#barrel, cask; as a measure varying by region (beer, herring, grain, salt)
tonsor#Barbier, Bartscherer, oft zugleich Wundarzt (von tondere: scheren) (lat.)#Beruf#barber, often also a surgeon (from tondere: to shear) (Latin)
Töpfer#formte auf der Drehscheibe Töpfe, Schüsseln, Krüge und Ofenkacheln aus Ton, glasierte sie und brannte sie im Töpferofen; verbreitetes Dorf- und Stadthandwerk, regional auch Hafner, Häfner, Pötter oder Euler genannt; heute Keramiker#Beruf#shaped pots, bowls, jugs and stove tiles from clay on the wheel, glazed them and fired them in the kiln; a common village and town craft, in some regions called Hafner, Häfner, Pötter or Euler; today ceramicist
Torfstecher#stach im entwässerten Moor mit Spaten und Stecheisen ziegelgroße Torfsoden, die den Sommer über an der Luft trockneten und als Brennstoff für Herde, Ziegeleien, Brauereien und Kalköfen dienten; besonders in Norddeutschland und im Alpenvorland, im großen Stil seit dem 18. Jahrhundert bei Holzmangel; oft Nebenerwerb von Moorbauern#Beruf#peat cutter, who cut brick-sized sods of peat with spade and cutting iron in a drained bog, to be dried in the air over the summer and burnt in hearths, brickworks, breweries and lime kilns; especially in northern Germany and the Alpine foothills, on a large scale from the 18th century when wood grew scarce; often a sideline of bog farmers
tornator#Drechsler: drehte Gegenstände aus Holz, Bein oder Horn auf der Drehbank (von tornare: drechseln) (lat.)#Beruf#turner, who turned objects of wood, bone or horn on the lathe (from tornare: to turn) (Latin)
Torschreiber#Schreiber am Stadttor, der Waren und Reisende aufschreibt und Abgaben erhebt#Beruf#gate clerk recording goods and travellers
tortor#Folterknecht, Henker (lat.)#Beruf#torturer, executioner (Latin)
torus#Bett, Ehebett; übertragen: Ehe#Latein#bed, marriage bed; figuratively: marriage
Totenbrett#Brett, auf dem der Tote bis zur Beerdigung lag, danach oft beschriftet als Gedenkbrett aufgestellt (Bayern, Böhmerwald)#Allgemein#board on which the dead lay until burial, afterwards often inscribed and set up as a memorial (Bavaria, Bohemian Forest)
Totenbuch#Kirchenbuch der Verstorbenen#Kirche#register of deaths
Totenfest#Totensonntag: letzter Sonntag des Kirchenjahres vor dem ersten Advent (evangelisch, in Preußen seit 1816)#Datierung#Sunday of the dead: last Sunday of the church year before Advent (Protestant, in Prussia from 1816)
Totengräber#hob auf dem Kirchhof die Gräber aus und schloss sie wieder, läutete oft auch bei Begräbnissen und half beim Tragen; im Mittelalter ein verachteter, als unehrlich geltender Dienst, auf dem Dorf oft Nebenamt; vom Rat oder Kirchenvorstand gewählt und durch eine Instruktion verpflichtet; heute Friedhofswärter oder Friedhofsmitarbeiter, norddeutsch auch Kuhlengräber#Beruf#gravedigger, who dug and filled in the graves in the churchyard, often also rang the bell at funerals and helped carry the coffin; in the Middle Ages a despised service counted as dishonourable, in villages often a side post; elected by the town council or church board and bound by written instructions; today cemetery worker, in the north also Kuhlengräber
Totenschein#Bescheinigung über den Tod#Allgemein#death certificate
Totensonntag#letzter Sonntag des Kirchenjahres (evangelisch, Ewigkeitssonntag), Sonntag vor dem ersten Advent#Datierung#Sunday of the Dead, last Sunday of the church year (Protestant), before the first Sunday of Advent
Totenwache#Wache bei dem aufgebahrten Toten bis zur Beerdigung, oft mit Gebet#Allgemein#wake by the laid-out dead until burial, often with prayer
Totenzettel#gedrucktes Andenken an einen Verstorbenen mit Lebensdaten und Gebet, besonders am Niederrhein und in Westfalen#Allgemein#printed memorial card of a deceased with dates and a prayer, especially on the Lower Rhine and in Westphalia
totgeboren#ohne Lebenszeichen geboren; in Kirchenbüchern auch „tot zur Welt gekommen“; genealogisches Zeichen †*#Allgemein#stillborn; in church books also "came dead into the world"; genealogical sign †*
Totgeburt#Kind, das ohne Lebenszeichen zur Welt kommt; in Kirchenbüchern oft ohne Namen und ohne Taufe eingetragen, manchmal nur im Sterbe- oder Begräbnisbuch; die Grenze zur Fehl- oder unzeitigen Geburt wurde verschieden gezogen: in den lippischen Sterbelisten von 1789 nach über 30 Wochen Schwangerschaft, heute rechtlich ab 500 Gramm Gewicht#Allgemein#stillbirth, a child born without signs of life; in church books often entered without a name and without baptism, sometimes only in the burial register; the line against a miscarriage or premature birth was drawn differently: in the Lippe mortality lists of 1789 after more than 30 weeks of pregnancy, in German law today from 500 grams
Transfiguratio Domini#Verklärung Christi, 6. August#Datierung#feast of the Transfiguration of Christ, 6 August
Translatio Benedicti#Benedikts Übertragung, 11. Juli#Datierung#feast of the Translation of St Benedict, 11 July
Translatio Martini#Martins Übertragung, 4. Juli#Datierung#feast of the Translation of St Martin, 4 July
Traubuch#Kirchenbuch der Trauungen#Kirche#register of marriages
Trauerjahr#Jahr nach dem Tod des Ehemanns, vor dessen Ablauf eine Witwe nicht wieder heiraten sollte#Recht#year after a husband's death before which a widow was not to remarry
Trauschein#Bescheinigung über die Trauung#Allgemein#marriage certificate
Trauung#Eheschließung vor dem Pfarrer#Kirche#wedding ceremony before the priest
trecentesimo#im dreihundertsten; in Jahreszahlen nach millesimo: 13.. (z. B. millesimo trecentesimo = 1300)#Latein#in the three hundredth; in years after millesimo: 13.. (e.g. millesimo trecentesimo = 1300)
trecenti#dreihundert (Grundzahl, 300); in Jahreszahlen: mille trecenti = 1300#Latein#three hundred (cardinal, 300); in years: mille trecenti = 1300
tredecim#dreizehn#Latein#thirteen
Treidler#zog vom Treidelpfad am Ufer aus Lastkähne mit Seilen stromaufwärts, allein oder mit Pferden; besonders auf Rhein, Donau und Weser (auf der Elbe sächsisch Bomätscher genannt), vom Spätmittelalter bis zur Dampfschifffahrt im 19. Jahrhundert#Beruf#bow-hauler, who towed barges upstream with ropes from the towpath, on foot or with horses; especially on the Rhine, Danube and Weser (on the Elbe called Bomätscher in Saxony), from the late Middle Ages until steam navigation in the 19th century
tres#drei#Latein#three
tricesima#dreißigste#Latein#thirtieth
tricesima prima#einunddreißigste (Nebenform von trigesima prima) (lat.)#Latein#thirty-first (variant of trigesima prima) (Latin)
tricesimo#am dreißigsten (Tag); Nebenform von trigesimo#Latein#on the thirtieth (day); variant of trigesimo
tricesimo primo#am einunddreißigsten (Tag); Nebenform von trigesimo primo#Latein#on the thirty-first (day); variant of trigesimo primo
Trichinose#Trichinellose: Wurmkrankheit durch rohes oder halbrohes Schweinefleisch; im 19. Jahrhundert Ursache örtlicher Seuchen#Krankheit#trichinosis, worm disease from raw pork; in the 19th century cause of local outbreaks
Trift#Weg zum Viehtreiben; Weide#Land und Abgaben#cattle drove; pasture
trigemini#Drillinge#Latein#triplets
trigesima#dreißigste#Latein#thirtieth
trigesima prima#einunddreißigste#Latein#thirty-first
trigesimo#am dreißigsten (Tag); in Jahreszahlen: dreißig (…30); auch tricesimo#Latein#on the thirtieth (day); in years: thirty (…30); also tricesimo
trigesimo primo#am einunddreißigsten (Tag); in Jahreszahlen: 31; auch tricesimo primo#Latein#on the thirty-first (day); in years: 31; also tricesimo primo
triginta#dreißig#Latein#thirty
Trinitatis#Fest der Dreifaltigkeit, Sonntag nach Pfingsten; evangelisch werden die folgenden Sonntage danach gezählt#Datierung#Trinity Sunday, the Sunday after Whitsun; Protestants count the following Sundays from it
Tripper#Gonorrhö#Krankheit#gonorrhoea
trismus#Kinnbackenkrampf (lat.)#Krankheit#lockjaw (Latin)
tritavus#Vorfahr in der sechsten aufsteigenden Generation (Vater des atavus); allgemein Urahn (lat.)#Latein#ancestor six generations up (father of the atavus); generally remote ancestor (Latin)
Truchsess#Hofamt: Vorsteher der fürstlichen Tafel und Küche; später Ehrentitel#Beruf#steward (dapifer), head of a prince's table and kitchen; later an honorary title
trucidatus#niedergemetzelt, ermordet#Latein#slaughtered, murdered
Trunksucht#Alkoholkrankheit (Alkoholabhängigkeit)#Krankheit#alcoholism (alcohol dependence)
tubicen#Trompeter, etwa beim Militär oder als Stadt- und Turmmusikant (lat.)#Beruf#trumpeter, for instance in the army or as a town or tower musician (Latin)
Tuchbereiter#bearbeitet das Tuch nach dem Weben (walken, rauhen, scheren)#Beruf#cloth finisher
Tuchmacher#stellte Wolltuch her: ließ die Wolle kämmen und spinnen, webte sie und gab das Tuch zum Walken, Rauen und Scheren weiter; bedeutendes städtisches Zunfthandwerk; heute Textilindustrie (Tuchfabrik)#Beruf#made woollen cloth: had the wool combed and spun, wove it and passed the cloth on for fulling, raising and shearing; an important town guild craft; today textile industry (cloth mill)
Tuchscherer#schert das gewalkte Tuch glatt#Beruf#cloth shearer
tugendsam#tugendhaft (Beiwort für Frauen und Jungfrauen)#Stand#virtuous (epithet of women and maidens)
tumor#Geschwulst, Schwellung (lat.)#Krankheit#tumour, swelling (Latin)
tumulata#beigesetzt, begraben (weiblich)#Latein#entombed, buried (feminine)
tumulatus#beigesetzt, begraben (männlich)#Latein#entombed, buried (masculine)
tunc#damals#Latein#then, at that time
Tüncher#Anstreicher, Weißbinder (süddeutsch)#Beruf#whitewasher, house painter (South German)
Türkensteuer#Reichssteuer zur Abwehr der Türken (16. und 17. Jahrhundert)#Land und Abgaben#imperial tax against the Turks (16th and 17th century)
Türmer#Turmwächter: hält vom Kirch- oder Stadtturm Ausschau nach Feuer und Feinden, bläst die Stunden#Beruf#tower warden watching for fire and enemies
tussis#Husten (lat.)#Krankheit#cough (Latin)
tussis convulsiva#Keuchhusten (lat.)#Krankheit#whooping cough (Latin)
tutela#Vormundschaft (lat.)#Latein#guardianship (Latin)
tutor#Vormund#Latein#guardian
tutrix#Vormünderin, meist die verwitwete Mutter (lat.)#Latein#female guardian, usually the widowed mother (Latin)
tympanista#Trommler, Pauker (von tympanum: Trommel, Pauke) (lat.)#Beruf#drummer, kettledrummer (from tympanum: drum) (Latin)
Typhus#heute in Deutschland der Bauch- oder Unterleibstyphus (Typhus abdominalis, durch Salmonella Typhi), früher Nervenfieber genannt<br>in älteren Texten und im Englischen (typhus) dagegen das Fleckfieber; vor 1880 wurden alle Seuchen mit hohem Fieber und Benommenheit „typhös“ genannt#Krankheit#in German today typhoid fever (typhus abdominalis, caused by Salmonella Typhi), formerly called Nervenfieber; in older texts and in English (typhus), by contrast, epidemic typhus (Fleckfieber); before 1880 every epidemic with high fever and stupor was called "typhous"
typhus abdominalis#Unterleibstyphus, Bauchtyphus (lat.)#Krankheit#typhoid fever (Latin)
typhus exanthematicus#Fleckfieber (lat.)#Krankheit#epidemic typhus (Latin)
typographus#Buchdrucker: setzte Lettern und druckte Bücher und Schriften (lat.)#Beruf#printer, who set type and printed books and pamphlets (Latin)
Übergabevertrag#Vertrag, mit dem ein Bauer den Hof zu Lebzeiten an einen Erben übergibt#Recht#contract by which a farmer hands over the farm to an heir in his lifetime
ubi#wo (lat.)#Latein#where (Latin)
Udalrici#Heiligentag Ulrich, 4. Juli#Datierung#feast of St Ulrich, 4 July
Ulan#leichter Reiter mit Lanze#Beruf#uhlan, lancer
ulcus#Geschwür (lat.)#Krankheit#ulcer (Latin)
Ulrici#Ulrichstag, 4. Juli#Datierung#St Ulrich, 4 July
ultimo#am letzten (Tag des Monats); ultimo Decembris: am 31. Dezember#Latein#on the last (day of the month); ultimo Decembris: on 31 December
ultimo supplicio affectus#hingerichtet (wörtlich mit der äußersten Strafe belegt) (lat.)#Latein#executed (literally visited with the ultimate penalty) (Latin)
Umgeld#Verbrauchssteuer auf Getränke (süddeutsch)#Land und Abgaben#excise on drink (South German)
unde#woher; daher (lat.)#Latein#whence; hence (Latin)
undecim#elf#Latein#eleven
undecima#elfte#Latein#eleventh
undecimo#am elften (Tag), im elften (Jahr): Ordnungszahl 11 im Ablativ, wie sie in Daten steht#Latein#on the eleventh (day), in the eleventh (year): ordinal 11 in the ablative, as used in dates
undevicesima#neunzehnte (wörtlich eins von der zwanzigsten) (lat.)#Latein#nineteenth (literally twentieth less one) (Latin)
undevicesimo#am neunzehnten (Tag), klassisch „eins vor dem zwanzigsten“; in Kirchenbüchern auch decimo nono#Latein#on the nineteenth (day), classically "one from the twentieth"; in church books also decimo nono
undevigesima#neunzehnte#Latein#nineteenth
undeviginti#neunzehn (eins von zwanzig)#Latein#nineteen (one from twenty)
unehel.#unehelich#Abkürzung#illegitimate
unehelich#außerhalb einer Ehe geboren#Recht#illegitimate, born out of wedlock
unehrlich#nicht zunftfähig, von ehrbaren Berufen ausgeschlossen (z. B. Henker, Abdecker, lange auch Bader, Schäfer, Müller)#Stand#dishonourable, excluded from guilds (e.g. executioners, knackers, for a long time also bath keepers, shepherds, millers)
ungarische Krankheit#Fleckfieber, benannt nach den Türkenkriegen in Ungarn (febris hungarica)#Krankheit#Hungarian disease: epidemic typhus, named after the Turkish wars in Hungary
Ungeld#Verbrauchssteuer, besonders auf Getränke#Land und Abgaben#excise, especially on drink
Ungelter#Einnehmer des Ungelds, der Verbrauchssteuer auf Wein und Bier#Beruf#collector of the excise on wine and beer
ungemessene Fron#Frondienst ohne festgelegten Umfang, nach Bedarf des Herrn#Land und Abgaben#unlimited labour service, as the lord needed
Unierte#Angehörige einer unierten (aus Lutheranern und Reformierten vereinigten) Landeskirche#Kirche#members of a united (Lutheran and Reformed) church
unigenitus#einziger Sohn, einziges Kind#Latein#only son, only child
Universalerbe#Erbe des ganzen Nachlasses (Alleinerbe)#Recht#heir to the whole estate (sole heir)
unmündig#minderjährig, nicht rechtlich selbständig#Recht#under age, not legally independent
Unschuldige Kinder#Tag der Unschuldigen Kinder, 28. Dezember#Datierung#Holy Innocents, 28 December
Unterleibsentzündung#Entzündung im Bauchraum: meist Bauchfell- oder Beckenentzündung#Krankheit#inflammation in the abdomen: mostly peritonitis or pelvic inflammation
Unterleibstyphus#Bauchtyphus, Typhus abdominalis#Krankheit#typhoid fever
Untertan#der Herrschaft eines Herrn Unterworfener#Recht#subject
unus#eins, ein#Latein#one
Unze#Gewicht von etwa 30 Gramm; im Apothekergewicht ein Zwölftel Pfund#Maß und Münze#ounce of about 30 grams; in apothecaries' weight a twelfth of a pound
unzeitig#zu früh (geboren)#Krankheit#premature (birth)
unzeitige Geburt#Frühgeburt, Fehlgeburt#Krankheit#premature birth, miscarriage
Unzucht#außerehelicher Beischlaf#Recht#fornication
Urahn#früher Vorfahr; auch Urgroßvater#Verwandtschaft#remote ancestor; also great-grandfather
Urbani#Urbanstag, 25. Mai#Datierung#St Urban, 25 May
Urbar#Verzeichnis der Güter, Rechte und Einkünfte einer Herrschaft#Land und Abgaben#register of a lordship's lands, rights and revenues
Urenkel#Kind eines Enkels#Verwandtschaft#great-grandchild
Urfehde#eidliches Versprechen eines Entlassenen, sich nicht zu rächen#Recht#oath not to take revenge, sworn on release
Urgicht#Geständnis im Strafprozess, oft unter der Folter abgelegt#Recht#confession in a criminal trial, often made under torture
Urgroßmutter#Mutter eines Großelternteils#Verwandtschaft#great-grandmother
Urgroßvater#Vater eines Großelternteils#Verwandtschaft#great-grandfather
Urkataster#erste genaue Vermessung aller Grundstücke mit Karten und Besitzerlisten im 19. Jahrhundert#Land und Abgaben#first exact survey of all plots with maps and owners' lists in the 19th century
Urkunde#schriftliches Zeugnis über einen Rechtsvorgang#Recht#deed, charter, document
urna#Eimer: Flüssigkeitsmaß (lat.)#Maß und Münze#Eimer, liquid measure (Latin)
Urschlechten#Pocken, Blattern (bayerisch, österreichisch)#Krankheit#smallpox (Bavarian, Austrian)
Ursulae#Ursulatag, 21. Oktober#Datierung#St Ursula, 21 October
ut asserit#wie sie (er) angibt, nach ihrer (seiner) Aussage#Latein#as she (he) states
ut dicitur#wie es heißt, angeblich#Latein#as is said, reportedly
ut fertur#wie man sagt, angeblich#Latein#as is said, reportedly
ut infra#wie unten (lat.)#Latein#as below (Latin)
ut s.#ut supra: wie oben (lat.)#Abkürzung#as above (Latin)
ut supra#wie oben#Latein#as above
ux.#uxor: Ehefrau (lat.)#Abkürzung#wife (Latin)
uxor#Ehefrau#Latein#wife
uxor fratris#Schwägerin: Frau des Bruders (lat.)#Latein#sister-in-law: brother's wife (Latin)
uxoratus#verheiratet (vom Mann) (lat.)#Latein#married (of a man) (Latin)
uxorem#(als) Ehefrau (Akkusativ), z. B. „duxit uxorem“: nahm zur Frau#Latein#(as) wife (accusative), e.g. "duxit uxorem": took as wife
uxoris#der Ehefrau (Genitiv)#Latein#of the wife
V#5 (römisches Zahlzeichen)#Latein#5 (Roman numeral)
v.#vide: siehe; auch vidua: Witwe, der Zusammenhang zeigt es (lat.)#Abkürzung#see; also widow, the context shows which (Latin)
V. D. M.#Verbi Divini Minister: Diener des göttlichen Wortes, evangelischer Pfarrer (lat.)#Abkürzung#minister of the divine word, Protestant pastor (Latin)
v. J.#vorigen Jahres#Abkürzung#of last year
vaccarius#Kuhhirt (mittellateinisch, von vacca: Kuh) (lat.)#Beruf#cowherd (Medieval Latin, from vacca: cow) (Latin)
vagabunda#Landstreicherin, Umherziehende ohne festen Wohnsitz (lat.)#Latein#vagrant woman without fixed abode (Latin)
vagabundus#Landstreicher, Vagabund#Latein#vagabond
Vagant#Umherziehender, Landstreicher#Allgemein#vagrant
vagus#umherziehend; Landstreicher#Latein#wandering; vagrant
Valentini#Valentinstag, 14. Februar#Datierung#St Valentine, 14 February
varicellae#Windpocken (lat.)#Krankheit#chickenpox (Latin)
variolae#Pocken, Blattern (lat.)#Krankheit#smallpox (Latin)
Vasall#Lehnsmann#Stand#vassal
vasallus#Lehnsmann, Vasall (lat.)#Land und Abgaben#vassal (Latin)
Vatergut#das väterliche Erbteil der Kinder#Recht#the children's share from their father's estate
Vaterschaftsklage#Klage auf Feststellung der Vaterschaft und Unterhalt eines unehelichen Kindes#Recht#paternity suit for an illegitimate child's maintenance
Veitstanz#Krankheit mit unwillkürlichen, ruckartigen, ungeordneten Bewegungen von Gliedern und Gesicht (nach dem heiligen Veit, der dagegen angerufen wurde); früher ein Sammelname für vielerlei Zuckungen und Krämpfe; heute Chorea: meist Chorea minor (Sydenham) bei Kindern nach Streptokokkeninfekten, seltener die erbliche Chorea Huntington bei Erwachsenen#Krankheit#St Vitus' dance, a disease with involuntary, jerky, disordered movements of the limbs and face (named after St Vitus, invoked against it); formerly a catch-all for many kinds of twitching and fits; today chorea: mostly Sydenham's chorea in children after streptococcal infection, more rarely hereditary Huntington's disease in adults
venator#Jäger, meist herrschaftlicher Berufsjäger (lat.)#Beruf#huntsman, usually a lord's professional hunter (Latin)
Vendémiaire#Monat des französischen Revolutionskalenders, etwa 22. September bis 21. Oktober#Datierung#month of the French Republican calendar, about 22 September to 21 October
venditio#Verkauf (lat.)#Recht#sale (Latin)
veneno#durch Gift (lat.)#Latein#by poison (Latin)
venerabilis#ehrwürdig; Anrede für Geistliche und Ordensleute (lat.)#Latein#venerable; address for clergy and members of religious orders (Latin)
venia aetatis#Volljährigkeitserklärung vor dem gesetzlichen Alter#Recht#declaration of majority before the legal age
Ventôse#Monat des französischen Revolutionskalenders, etwa 19. Februar bis 20. März#Datierung#month of the French Republican calendar, about 19 February to 20 March
verbesserter Kalender#Kalender der evangelischen Reichsstände ab 1700, im Wesentlichen der gregorianische#Datierung#improved calendar of the Protestant estates from 1700, essentially the Gregorian
verblichen#gestorben#Allgemein#deceased
Verblutung#tödlicher Blutverlust, etwa bei der Geburt oder nach einer Verletzung#Krankheit#bleeding to death, for instance at childbirth or after an injury
veredarius#Postreiter, reitender Bote (von veredus: Postpferd) (lat.)#Beruf#post rider, mounted courier (from veredus: post horse) (Latin)
verehel.#verehelicht: verheiratet#Abkürzung#married
Vereinödung#Flurbereinigung im Allgäu und in Oberschwaben (16. bis 19. Jahrhundert): die Höfe wurden aus dem Dorf auf ihre zusammengelegten Felder hinausverlegt#Land und Abgaben#land consolidation in the Allgäu and Upper Swabia (16th to 19th century): farms were moved out of the village onto their consolidated fields
Vereinskrone#Goldmünze nach dem Wiener Münzvertrag 1857 (10 g Feingold), wenig geprägt#Maß und Münze#Vereinskrone, gold coin of the Vienna coinage treaty of 1857 (10 g fine gold), seldom struck
Vereinstaler#Silbermünze nach dem Wiener Münzvertrag 1857: 30 Stück aus dem Zollpfund, gleich 1 preußischen Taler, 1¾ Gulden süddeutscher und 1½ Gulden österreichischer Währung; im Deutschen Reich 3 Mark#Maß und Münze#Vereinstaler, silver coin of the Vienna coinage treaty of 1857: 30 to the customs pound, equal to 1 Prussian thaler, 1¾ South German or 1½ Austrian guilders; in the German Empire 3 marks
Verenae#Heiligentag Verena, 1. September (Zurzach, Bistum Konstanz)#Datierung#feast of St Verena, 1 September (Zurzach, diocese of Konstanz)
verflossen#vergangen#Allgemein#past, elapsed
Vergleich#gütliche Einigung in einem Streit#Recht#settlement, compromise
verh.#verheiratet#Abkürzung#married
Verkoppelung#Zusammenlegung der Grundstücke, Flurbereinigung (norddeutsch)#Land und Abgaben#enclosure, consolidation of holdings (North German)
Verlassenschaft#Nachlass (österreichisch)#Recht#estate of a deceased person (Austrian)
Verlassenschaftsabhandlung#österreichisch: gerichtliches Verfahren über den Nachlass eines Verstorbenen (Abhandlung)#Recht#Austrian probate proceedings on a deceased person's estate
Verlöbnis#Eheversprechen, Verlobung#Recht#betrothal, promise of marriage
Vermächtnis#Zuwendung eines einzelnen Gegenstands oder Betrags im Testament, ohne Erbe zu werden (Legat)#Recht#bequest of a single thing or sum by will, without making the beneficiary an heir (legacy)
vermes#Würmer (lat.)#Krankheit#worms (Latin)
verschieden#gestorben#Allgemein#departed, deceased
versehen#mit den Sterbesakramenten versehen#Kirche#given the last rites
Versehgang#Gang des Priesters zu einem Sterbenden mit den Sakramenten#Kirche#priest's visit to the dying with the sacraments
verst.#verstorben#Abkürzung#deceased
verw.#verwitwet#Abkürzung#widowed
Verwalter#Gutsverwalter#Beruf#estate manager
verwichen#vergangen (z. B. verwichenen Jahres)#Allgemein#past, last (e.g. of last year)
verwitw.#verwitwet#Abkürzung#widowed
verwitwet#Witwer oder Witwe geworden#Stand#widowed
Vesper#Abendgottesdienst, Abendandacht; auch die Tageszeit am späten Nachmittag#Datierung#vespers, evening service; also the time of day in the late afternoon
vesperi#abends#Latein#in the evening
vespertina#abendlich, am Abend#Latein#of the evening
vespillo#Leichenträger, Totengräber für Arme (lat.)#Beruf#corpse bearer, gravedigger for the poor (Latin)
Vetter#Cousin<br>älter: Onkel, besonders Bruder des Vaters; auch allgemein männlicher Verwandter#Verwandtschaft#cousin; older: uncle, especially father's brother; also male relative in general
vexillifer#Fähnrich, Fahnenträger (lat.)#Beruf#ensign, standard-bearer (Latin)
viaticum#Wegzehrung: die letzte Kommunion des Sterbenden#Latein#viaticum: the last communion of the dying
vicarius#Vikar, Stellvertreter (des Pfarrers) (lat.)#Kirche#vicar, deputy (of the parish priest) (Latin)
vice#an Stelle von: Pate in Vertretung eines anderen (lat.)#Latein#in place of: godparent standing in for another (Latin)
vicesima#zwanzigste#Latein#twentieth
vicesima prima#einundzwanzigste (Nebenform von vigesima prima) (lat.)#Latein#twenty-first (variant of vigesima prima) (Latin)
vicesimo#am zwanzigsten (Tag); in Jahreszahlen: zwanzig; Nebenform von vigesimo#Latein#on the twentieth (day); in years: twenty; variant of vigesimo
vicinus#Nachbar; in manchen Quellen Gemeindegenosse mit Nachbarrecht (lat.)#Latein#neighbour; in some sources a member of the village community (Latin)
vicus#Dorf, Weiler; Gasse, Ortsteil#Latein#village, hamlet; street, quarter
vid.#vidua: Witwe; viduus: Witwer<br>vide: siehe (lat.)#Abkürzung#widow, widower; see (Latin)
vide#siehe#Latein#see
videlicet#nämlich (lat.)#Latein#namely (Latin)
Vidimus#beglaubigte Abschrift einer Urkunde#Recht#certified copy of a deed
vidua#Witwe#Latein#widow
viduae#der Witwe (Genitiv); Witwen (Mehrzahl)#Latein#of the widow; widows
viduus#Witwer#Latein#widower
Viehhändler#handelte mit Rindern, Schweinen und Pferden auf Märkten und von Hof zu Hof#Beruf#cattle dealer at markets and from farm to farm
Viehmagd#Magd, die das Vieh versorgt und melkt#Beruf#dairymaid, maid caring for cattle
Vierling#Viertel eines Pfundes (in Bayern 8 Lot, rund 140 g); auch Viertel anderer Maße#Maß und Münze#quarter of a pound (in Bavaria 8 Lot, about 140 g); also a quarter of other measures
viertägiges Fieber#Malaria quartana: Fieberanfall jeden vierten Tag nach alter Zählung, also alle 72 Stunden#Krankheit#quartan malaria: a fever attack every fourth day by the old count, that is every 72 hours
Viertel#Viertel eines größeren Maßes, für Getreide, Wein oder Land; regional verschieden#Maß und Münze#quarter of a larger measure, for grain, wine or land; varying by region
Viertelbauer#Besitzer eines Viertelhofes#Stand#quarter-farmer holding a quarter farm
Viertelhof#Viertel eines ganzen Hofes nach dem Hoffuß, in Bayern und Salzburg meist Lehen genannt; sein Inhaber hieß Lehner#Land und Abgaben#quarter farm in the Hoffuß, in Bavaria and Salzburg mostly called Lehen; its holder was the Lehner
vierter Advent#vierter Adventssonntag (Rorate): 21 Tage nach dem ersten Advent#Datierung#fourth Sunday of Advent (Rorate): 21 days after the first
vietor#Böttcher, Fassbinder: band Fässer, Bottiche und Eimer aus Holzdauben und Reifen (von viere: binden, flechten) (lat.)#Beruf#cooper, who made casks, vats and buckets from staves and hoops (from viere: to bind, plait) (Latin)
vigesima#zwanzigste#Latein#twentieth
vigesima nona#neunundzwanzigste#Latein#twenty-ninth
vigesima octava#achtundzwanzigste#Latein#twenty-eighth
vigesima prima#einundzwanzigste#Latein#twenty-first
vigesima quarta#vierundzwanzigste#Latein#twenty-fourth
vigesima quinta#fünfundzwanzigste#Latein#twenty-fifth
vigesima secunda#zweiundzwanzigste#Latein#twenty-second
vigesima septima#siebenundzwanzigste#Latein#twenty-seventh
vigesima sexta#sechsundzwanzigste#Latein#twenty-sixth
vigesima tertia#dreiundzwanzigste#Latein#twenty-third
vigesimo#am zwanzigsten (Tag); in Jahreszahlen: zwanzig (…20); auch vicesimo, viccesimo geschrieben#Latein#on the twentieth (day); in years: twenty (…20); also spelt vicesimo, viccesimo
vigesimo nono#am neunundzwanzigsten (Tag); in Jahreszahlen: 29 (…29); auch vicesimo nono#Latein#on the twenty-ninth (day); in years: 29; also vicesimo nono
vigesimo octavo#am achtundzwanzigsten (Tag); in Jahreszahlen: 28 (…28); auch vicesimo octavo#Latein#on the twenty-eighth (day); in years: 28; also vicesimo octavo
vigesimo primo#am einundzwanzigsten (Tag); in Jahreszahlen: 21 (…21); auch vicesimo primo#Latein#on the twenty-first (day); in years: 21; also vicesimo primo
vigesimo quarto#am vierundzwanzigsten (Tag); in Jahreszahlen: 24 (…24); auch vicesimo quarto#Latein#on the twenty-fourth (day); in years: 24; also vicesimo quarto
vigesimo quinto#am fünfundzwanzigsten (Tag); in Jahreszahlen: 25 (…25); auch vicesimo quinto#Latein#on the twenty-fifth (day); in years: 25; also vicesimo quinto
vigesimo secundo#am zweiundzwanzigsten (Tag); in Jahreszahlen: 22 (…22); auch vicesimo secundo#Latein#on the twenty-second (day); in years: 22; also vicesimo secundo
vigesimo septimo#am siebenundzwanzigsten (Tag); in Jahreszahlen: 27 (…27); auch vicesimo septimo#Latein#on the twenty-seventh (day); in years: 27; also vicesimo septimo
vigesimo sexto#am sechsundzwanzigsten (Tag); in Jahreszahlen: 26 (…26); auch vicesimo sexto#Latein#on the twenty-sixth (day); in years: 26; also vicesimo sexto
vigesimo tertio#am dreiundzwanzigsten (Tag); in Jahreszahlen: 23 (…23); auch vicesimo tertio#Latein#on the twenty-third (day); in years: 23; also vicesimo tertio
vigil#Wächter, Nachtwächter (lat.)#Beruf#watchman (Latin)
Vigil#Vorabend, Vortag eines hohen Festes#Datierung#vigil, eve of a feast
vigilia#Vorabend eines Festes (lat.)#Datierung#vigil, eve of a feast (Latin)
Vigilia Andreae#Vigil (Vorabend) von Andreas, 29. November; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (28. November)#Datierung#eve of St Andrew, 29 November; a vigil falling on a Sunday is kept on the Saturday before (28 November)
Vigilia Assumptionis Mariae#Vigil (Vorabend) von Mariä Himmelfahrt, 14. August; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (13. August)#Datierung#eve of the Assumption, 14 August; a vigil falling on a Sunday is kept on the Saturday before (13 August)
Vigilia Bartholomaei#Vigil (Vorabend) von Bartholomäus, 23. August; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (22. August)#Datierung#eve of St Bartholomew, 23 August; a vigil falling on a Sunday is kept on the Saturday before (22 August)
Vigilia Epiphaniae#Vigil (Vorabend) von Epiphanias, 5. Januar; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (4. Januar)#Datierung#eve of Epiphany, 5 January; a vigil falling on a Sunday is kept on the Saturday before (4 January)
Vigilia Jacobi#Vigil (Vorabend) von Jakobi, 24. Juli; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (23. Juli)#Datierung#eve of St James, 24 July; a vigil falling on a Sunday is kept on the Saturday before (23 July)
Vigilia Johannis Baptistae#Vigil (Vorabend) von Johannis, 23. Juni; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (22. Juni)#Datierung#eve of St John the Baptist, 23 June; a vigil falling on a Sunday is kept on the Saturday before (22 June)
Vigilia Laurentii#Vigil (Vorabend) von Laurentius, 9. August; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (8. August)#Datierung#eve of St Lawrence, 9 August; a vigil falling on a Sunday is kept on the Saturday before (8 August)
Vigilia Matthaei#Vigil (Vorabend) von Matthäus, 20. September; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (19. September)#Datierung#eve of St Matthew, 20 September; a vigil falling on a Sunday is kept on the Saturday before (19 September)
Vigilia Matthiae#Vigil (Vorabend) von Matthias, 23. Februar (im Schaltjahr 24. Februar); fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (22. Februar, im Schaltjahr 23. Februar)#Datierung#eve of St Matthias, 23 February (in a leap year 24 February); a vigil falling on a Sunday is kept on the Saturday before (22 February, in a leap year 23 February)
Vigilia Nativitatis Domini#Heiliger Abend, 24. Dezember#Datierung#Christmas Eve, 24 December
Vigilia Omnium Sanctorum#Vigil (Vorabend) von Allerheiligen, 31. Oktober; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (30. Oktober)#Datierung#eve of All Saints, 31 October; a vigil falling on a Sunday is kept on the Saturday before (30 October)
Vigilia Petri et Pauli#Vigil (Vorabend) von Peter und Paul, 28. Juni; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (27. Juni)#Datierung#eve of Sts Peter and Paul, 28 June; a vigil falling on a Sunday is kept on the Saturday before (27 June)
Vigilia Simonis et Judae#Vigil (Vorabend) von Simon und Judas, 27. Oktober; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (26. Oktober)#Datierung#eve of Sts Simon and Jude, 27 October; a vigil falling on a Sunday is kept on the Saturday before (26 October)
Vigilia Thomae#Vigil (Vorabend) von Thomas, 20. Dezember; fällt die Vigil auf einen Sonntag, wird sie am Samstag davor gehalten (19. Dezember)#Datierung#eve of St Thomas, 20 December; a vigil falling on a Sunday is kept on the Saturday before (19 December)
viginti#zwanzig#Latein#twenty
VIIII#9 in älterer römischer Schreibweise (statt IX)#Latein#9 in the older Roman form (instead of IX)
Vikar#Stellvertreter oder Gehilfe eines Pfarrers#Kirche#vicar, deputy or assistant of a parish priest
villa#Dorf; Landgut#Latein#village; country estate
villanus#Dorfbewohner, Bauer; im Mittelalter oft höriger Bauer (lat.)#Latein#villager, peasant; in the Middle Ages often an unfree peasant (Latin)
villicus#Meier, Gutsverwalter (lat.)#Beruf#steward, bailiff of an estate (Latin)
Vincentii#Vinzenztag, 22. Januar#Datierung#St Vincent, 22 January
vinea#Weinberg, Weingarten (lat.)#Land und Abgaben#vineyard (Latin)
vinitor#Winzer, Weingärtner: bestellte Weinberge und kelterte Wein (lat.)#Beruf#vine grower, who tended vineyards and pressed wine (Latin)
virg.#virgo: Jungfrau, ledige Frau (lat.)#Abkürzung#virgin, unmarried woman (Latin)
virgo#Jungfrau; in Traueinträgen: ledige Frau#Latein#virgin; in marriage entries: unmarried woman, spinster
virtuosa#tugendsam (Beiwort für Frauen)#Latein#virtuous (epithet of women)
Visitatio Mariae#Mariä Heimsuchung, 2. Juli (lat.)#Datierung#Visitation of Mary, 2 July (Latin)
Visitation#Besuch und Prüfung einer Pfarrei durch die Kirchenbehörde#Kirche#visitation, inspection of a parish by the church authority
Vitalis#Heiligentag Vitalis, 28. April#Datierung#feast of St Vitalis, 28 April
Viti#Veitstag, 15. Juni#Datierung#St Vitus, 15 June
vitium cordis#Herzfehler (lat.)#Krankheit#heart defect (Latin)
vitrarius#Glasmacher, Glaser (Nebenform von vitriarius, von vitrum: Glas) (lat.)#Beruf#glassmaker, glazier (variant of vitriarius, from vitrum: glass) (Latin)
vitriarius#Glaser, der Fenster verglaste; auch Glasmacher (von vitrum: Glas) (lat.)#Beruf#glazier, who glazed windows; also glassmaker (from vitrum: glass) (Latin)
vitricus#Stiefvater#Latein#stepfather
Vm.#Vormittag, vormittags#Abkürzung#forenoon
Vocem jucunditatis#Sonntag Rogate (nach dem Introitus): 35 Tage nach dem Ostersonntag#Datierung#Rogate Sunday (after the introit): 35 days after Easter Sunday
Vogler#fing Singvögel mit Netzen, Leimruten und Lockvögeln, zum Verkauf oder Verzehr#Beruf#caught songbirds with nets, lime twigs and decoys, for sale or the table
Vogt#Verwalter und Richter im Namen eines Herrn; Amtmann#Beruf#reeve, bailiff acting for a lord
Vollbauer#Besitzer eines vollen Bauernhofes (einer ganzen Hufe) mit eigenem Gespann#Stand#full farmer holding a whole hide with his own team
vollbürtig#mit beiden Eltern gemeinsam (von Geschwistern)#Verwandtschaft#of the whole blood (of siblings)
Vollspänner#Bauer mit vollem Gespann (niedersächsisch)#Stand#farmer with a full team (Lower Saxon)
Vollwaise#Kind, dessen Eltern beide gestorben sind#Verwandtschaft#full orphan
vorbenannt#vorher genannt#Allgemein#aforesaid
vorehelich#vor der Ehe (geboren oder gezeugt)#Recht#before marriage (born or conceived)
vorgemeldet#vorher genannt#Allgemein#aforesaid
Vorkind#Kind aus einer früheren Ehe; auch vor der Ehe geborenes Kind#Verwandtschaft#child of a former marriage; also child born before the marriage
Vormund#gesetzlicher Vertreter eines Minderjährigen oder Entmündigten#Recht#guardian
Vormundschaft#Amt und Pflicht des Vormunds#Recht#guardianship
Vorreiter#ritt vor einem Gespann oder einer Kutsche auf dem vorderen Pferd#Beruf#postilion riding the leading horse of a team or coach
Vorwerk#landwirtschaftlicher Gutshof, Außenhof einer Gutsherrschaft#Land und Abgaben#outlying home farm of an estate
vulgo#gemeinhin, im Volksmund genannt (vor einem Haus- oder Beinamen)#Latein#commonly called (before a house name or byname)
Vulgoname#Hausname, der im Volksmund für die Bewohner gebraucht wird (österreichisch)#Allgemein#house name used for the occupants in everyday speech (Austrian)
vulnus#Wunde#Latein#wound
Wachszieher#stellte Kerzen aus Bienenwachs her, vor allem für Kirchen und Höfe, dazu aus Wachs gegossene Figuren und Siegelwachs; das Wachs kam von Zeidlern und Imkern, vieles auch aus Polen und Russland#Beruf#wax chandler, who made beeswax candles, chiefly for churches and courts, as well as cast wax figures and sealing wax; the wax came from forest and village beekeepers, much of it also from Poland and Russia
Wachszinsige#Zensualen: Halbfreie, die einer Kirche oder einem Heiligen jährlich Wachs oder Geld zinsten und dafür unter ihrem Schutz standen#Stand#church tributaries: half-free persons paying a church or saint yearly wax or money in return for its protection
Wachtmeister#Unteroffizier bei der Reiterei#Beruf#sergeant (cavalry)
Waffenschmied#schmiedete Blankwaffen wie Schwerter, Spieße und Hellebarden, oft auch Rüstungsteile; neben ihn trat mit den Feuerwaffen der Büchsenmacher; heute Kunstschmied, Büchsenmacher#Beruf#forged edged weapons such as swords, spears and halberds, often also pieces of armour; with firearms the gunsmith came beside him; today art smith, gunsmith
Wagner#Stellmacher: baut Wagen und Räder#Beruf#wheelwright, cartwright
Waise#Kind, dessen Vater oder Mutter oder beide Eltern gestorben sind#Verwandtschaft#orphan
Waisenbuch#Verzeichnis der Waisen, ihrer Vormünder und ihres Vermögens bei Gericht oder Gemeinde#Recht#register of orphans, their guardians and property kept by a court or community
Waisengericht#Gericht oder Behörde, die Vormundschaften bestellte und das Vermögen der Waisen überwachte#Recht#orphans' court, which appointed guardians and watched over orphans' property
Waisenvater#Leiter eines Waisenhauses#Beruf#master of an orphanage
Waisenvogt#Aufseher über die Waisen und ihre Vormünder in einer Gemeinde#Recht#overseer of the orphans and their guardians in a community
Walburgae#Heiligentag Walburga: 1. Mai (Walpurgis); Todestag 25. Februar (im Schaltjahr 26. Februar; Bistum Eichstätt)#Datierung#feast of St Walburga: 1 May (Walpurgis); day of death 25 February (in a leap year 26 February; diocese of Eichstätt)
Walburgis#Heiligentag Walburga: 1. Mai (Walpurgis); Todestag 25. Februar (im Schaltjahr 26. Februar; Bistum Eichstätt)#Datierung#feast of St Walburga: 1 May (Walpurgis); day of death 25 February (in a leap year 26 February; diocese of Eichstätt)
Waldenser#Angehörige einer alten Glaubensbewegung; um 1700 in Südwestdeutschland angesiedelt#Kirche#Waldensians, settled in South-West Germany around 1700
Walker#verdichtete gewebtes Wolltuch in der Walkmühle durch Stampfen in Wasser mit Walkerde oder Seife, bis es verfilzte, dicht und fest wurde; die Mühle stand am Wasserlauf; heute Textilveredler#Beruf#thickened woven woollen cloth in the fulling mill by pounding it in water with fuller's earth or soap until it felted and became dense; the mill stood on a stream; today textile finisher
Walkmüller#walkt (verdichtet) Tuch in der Walkmühle#Beruf#fuller (at a fulling mill)
Wallfahrt#Pilgerreise zu einem heiligen Ort#Kirche#pilgrimage
Walpurgis#Walpurgistag, 1. Mai; Walpurgisnacht: Nacht zum 1. Mai; auch Zinstermin#Datierung#St Walburga, 1 May; Walpurgis Night: eve of 1 May; also a term day
Walz#Wanderschaft der Handwerksgesellen#Allgemein#journeyman's travels
Wanderbuch#Ausweis des wandernden Handwerksgesellen mit den Arbeitsstellen#Recht#journeyman's travel book listing his places of work
Wanderschaft#Wanderjahre eines Handwerksgesellen#Allgemein#journeyman's years of travel
Wanderziegler#Ziegler, der im Sommer auswärts auf Ziegeleien arbeitete, besonders aus Lippe (Lippische Ziegler) bis nach Friesland und Holland#Beruf#brickmaker working away at brickworks in summer, especially from Lippe as far as Frisia and Holland
Wangenbrand#Noma, Wasserkrebs#Krankheit#noma, cancrum oris
Wasenmeister#Abdecker: beseitigt verendetes Vieh auf dem Schindanger (Wasen); oft zugleich Scharfrichter oder dessen Gehilfe#Beruf#knacker who disposed of dead cattle; often also the executioner or his helper
Wasserblattern#Windpocken (Varizellen)#Krankheit#chickenpox (varicella)
Wasserkopf#Hydrozephalus: Flüssigkeitsansammlung im Schädel; bei Kindern oft tuberkulöse Hirnhautentzündung#Krankheit#hydrocephalus; in children often tuberculous meningitis
Wasserkrebs#Noma (Wangenbrand): fressender Brand von Wange und Mund bei geschwächten, unterernährten Kindern, oft nach Masern oder Scharlach#Krankheit#noma (cancrum oris): gangrene of cheek and mouth in weakened, underfed children, often after measles or scarlet fever
Wasserpocken#Windpocken#Krankheit#chickenpox
Wasserscheu#Tollwut#Krankheit#hydrophobia, rabies
Wassersucht#Ansammlung von Wasser im Körper (Ödeme), meist bei Herz-, Nieren- oder Leberleiden#Krankheit#dropsy, oedema, mostly from heart, kidney or liver disease
Weber#webte am Webstuhl (seit dem 13. Jahrhundert meist am Trittwebstuhl) Garn zu Stoff: als Woll- oder Tuchweber meist zünftig in der Stadt, als Leinenweber oft auf dem Land und im Nebenerwerb, daneben Barchent-, Seiden-, Damast- und Bandweber; Weberzünfte schon im 12. Jahrhundert (Köln 1149); im 19. Jahrhundert vom mechanischen Webstuhl verdrängt und oft verarmt#Beruf#weaver, who wove yarn into cloth on a loom (from the 13th century mostly a treadle loom): as a wool or cloth weaver usually in a town guild, as a linen weaver often in the countryside and as a sideline, besides fustian, silk, damask and ribbon weavers; weavers' guilds as early as the 12th century (Cologne 1149); displaced and often impoverished by the power loom in the 19th century
Wechselfieber#Malaria, Fieber mit regelmäßig wiederkehrenden Anfällen#Krankheit#intermittent fever, ague, malaria
Weggeld#Abgabe für die Benutzung einer Straße#Land und Abgaben#road toll
Wegstunde#Wegmaß: die Strecke, die ein Fußgänger in einer Stunde zurücklegt, meist 3,75 bis 5 km; in der Schweiz bis 1876 gesetzlich 4,8 km, in Sachsen 1722 bis 1840 rund 4,5 km (eine halbe sächsische Postmeile); eine gewöhnliche deutsche Meile von rund 7,5 km entsprach also etwa anderthalb bis zwei Wegstunden#Maß und Münze#hour's walk, a measure of distance: mostly 3.75 to 5 km; in Switzerland until 1876 by law 4.8 km, in Saxony 1722 to 1840 about 4.5 km (half a Saxon post mile); an ordinary German mile of about 7.5 km was thus about one and a half to two hours' walk
Wehmutter#Hebamme#Beruf#midwife
Weib#Frau; Ehefrau (ohne abwertenden Sinn)#Verwandtschaft#woman; wife (not derogatory)
Weibsbild#Frau, weibliche Person#Allgemein#woman
Weibsperson#Frau, weibliche Person#Allgemein#female person
weichende Erben#Geschwister des Hoferben, die abgefunden werden und den Hof verlassen#Recht#departing heirs, siblings of the farm heir who are paid off
Weiderecht#Recht, Vieh auf bestimmtem Land weiden zu lassen#Land und Abgaben#right of pasture
Weihnachten#Fest der Geburt Christi, 25. Dezember#Datierung#Christmas, 25 December
weil.#weiland: ehemals; verstorben#Abkürzung#formerly; the late
weiland#einst, ehemals; vor einem Namen: verstorben#Allgemein#formerly; before a name: the late
Weingärtner#Weinbauer (oft auf fremdem Land)#Beruf#vine dresser
Weinkauf#Abgabe bei Besitzwechsel oder Vertragsschluss (ursprünglich der Trunk zum Abschluss)#Land und Abgaben#fine on change of tenant or on a contract (originally the drink sealing it)
Weinmonat#Oktober#Datierung#October
Weinschenk#Weinwirt#Beruf#wine tavern keeper
Weinzehnt#Zehnt vom Wein oder von den Trauben#Land und Abgaben#tithe of wine or grapes
Weißbäcker#Bäcker von Weißbrot und feinem Gebäck aus Weizenmehl#Beruf#baker of white bread and fine pastry
Weißbinder#Anstreicher, Tüncher (hessisch); regional auch Böttcher#Beruf#whitewasher (Hessian); in some regions also cooper
Weißer Sonntag#erster Sonntag nach Ostern, Quasimodogeniti#Datierung#Low Sunday, first Sunday after Easter
Weißgerber#gerbt mit Alaun feines, helles Leder#Beruf#tawer (alum tanning of fine leather)
Weißpfennig#Albus: silberne Groschenmünze am Rhein seit dem 14. Jahrhundert#Maß und Münze#Albus, silver groat of the Rhineland from the 14th century
Wenceslai#Heiligentag Wenzel, 28. September#Datierung#feast of St Wenzel, 28 September
Wendelini#Heiligentag Wendelin, 20. Oktober#Datierung#feast of St Wendelin, 20 October
Werkmeister#Leiter einer Werkstatt oder der Arbeiter eines Betriebs oder Baus#Beruf#foreman of a workshop, works or building site
Werkschuh#Fuß als Längenmaß der Bauhandwerker#Maß und Münze#builder's foot
Widerlage#Gegengabe des Mannes zur Mitgift der Frau (bayerisch, österreichisch)#Recht#husband's counter-gift to the wife's dowry (Bavarian, Austrian)
Widum#Pfarrgut: der zur Pfarrei gehörende Besitz an Haus und Land zum Unterhalt des Pfarrers, auch der Pfarrhof (süddeutsch, österreichisch)#Kirche#glebe: the house and land belonging to a parish for the priest's keep, also the parsonage (South German, Austrian)
Wiedertäufer#Täufer: Anhänger der Erwachsenentaufe#Kirche#Anabaptist
Wiener Eimer#Flüssigkeitsmaß in Österreich: 40 Maß, rund 56,6 l#Maß und Münze#Vienna Eimer: 40 Maß, about 56.6 litres
Wiener Elle#Längenmaß in Österreich: 0,7776 m#Maß und Münze#Vienna ell: 0.7776 m
Wiener Fuß#Längenmaß in Österreich: 0,3161 m (12 Zoll)#Maß und Münze#Vienna foot: 0.3161 m (12 inches)
Wiener Klafter#Längenmaß in Österreich: 6 Fuß, 1,8965 m (1756 für die Erblande festgelegt)#Maß und Münze#Vienna fathom: 6 feet, 1.8965 m (fixed for the hereditary lands in 1756)
Wiener Maß#Flüssigkeitsmaß in Österreich: rund 1,415 l (4 Seidel)#Maß und Münze#Vienna Maß: about 1.415 litres (4 Seidel)
Wiener Metzen#Getreidemaß in Österreich: 61,49 l (16 Massel)#Maß und Münze#Vienna Metzen: 61.49 litres (16 Massel)
Wiener Pfund#Gewicht in Österreich: rund 560 g (32 Lot)#Maß und Münze#Vienna pound: about 560 g (32 Lot)
Wiener Währung#österreichische Papiergeldwährung nach dem Staatsbankrott von 1811 (Einlösungs- und Antizipationsscheine), weniger wert als die Konventionsmünze#Maß und Münze#Vienna currency: Austrian paper currency after the state bankruptcy of 1811, worth less than convention coin
Willibaldi#Heiligentag Willibald, 7. Juli (Bistum Eichstätt)#Datierung#feast of St Willibald, 7 July (diocese of Eichstätt)
Willibrordi#Heiligentag Willibrord, 7. November#Datierung#feast of St Willibrord, 7 November
Windpocken#Varizellen: Virusinfektion mit bläschenförmigem Ausschlag, meist bei Kindern#Krankheit#chickenpox (varicella), a viral rash mostly of children
Wintermonat#meist November, regional auch Dezember oder Januar#Datierung#mostly November, in some regions December or January
Winzer#Weinbauer#Beruf#vine grower
Wirt#Gastwirt, Schankwirt#Beruf#innkeeper, publican
Wirtschafter#Verwalter eines Gutes oder einer Wirtschaft (österreichisch, böhmisch); auch Haushälter#Beruf#steward of an estate (Austrian, Bohemian); also housekeeper
Wispel#großes Getreidemaß (norddeutsch), in Preußen 24 Scheffel (etwa 1.320 Liter)#Maß und Münze#large grain measure (North German), in Prussia 24 bushels (about 1,320 litres)
Witten#norddeutsche Silbermünze zu 4 Pfennig#Maß und Münze#witten, North German silver coin of 4 pfennig
Wittfrau#Witwe#Stand#widow
Wittib#Witwe#Stand#widow
Wittiber#Witwer#Stand#widower
Wittibin#Witwe#Stand#widow
Wittum#Witwenversorgung, Witwengut<br>auch: Pfarrgut, Ausstattung einer Pfarrei mit Land#Recht#dower, widow's portion; also: glebe, land endowing a parish
Wittwe#Witwe (ältere Schreibung)#Stand#widow (old spelling)
Wittwer#Witwer (ältere Schreibung)#Stand#widower (old spelling)
Witwe#Frau, deren Ehemann gestorben ist#Stand#widow
Witwenkasse#Versorgungskasse für die Witwen von Pfarrern, Lehrern, Beamten oder Zunftgenossen#Recht#widows' fund for widows of pastors, teachers, officials or guild members
Witwensitz#Wohnsitz, der einer Witwe für ihre Witwenschaft zustand#Recht#residence due to a widow for her widowhood
Witwer#Mann, dessen Ehefrau gestorben ist#Stand#widower
Wochenbett#die etwa sechs Wochen nach der Geburt; gestorben im Wochenbett meint meist Kindbettfieber oder Blutung#Krankheit#the six weeks or so after childbirth; died in childbed mostly means puerperal fever or haemorrhage
Wochenkinder#Kinder, die in den ersten sechs Wochen nach der Geburt starben, gleich woran (so als eigene Gruppe in den lippischen Sterbelisten seit 1789)#Allgemein#infants who died in the first six weeks after birth, of whatever cause (a group of its own in the Lippe mortality lists from 1789)
Wöchnerin#Frau in den Wochen nach der Geburt#Allgemein#woman in childbed, in the weeks after giving birth
wohlachtbar#sehr achtbar (Beiwort für Bürger)#Stand#most respectable (epithet of burghers)
wohledel#Titel für angesehene Bürgerliche#Stand#title of notable commoners
wohlehrwürdig#Titel für Geistliche#Stand#title of clergy
wohlgeboren#Titel für Bürgerliche in höheren Stellungen#Stand#title of commoners in higher positions
wohlweise#Ehrenbeiwort für Ratsherren#Stand#most wise (honorific of councillors)
Wolfgangi#Wolfgangstag, 31. Oktober#Datierung#St Wolfgang, 31 October
Wollkämmer#kämmt Wolle für das Spinnen#Beruf#wool comber
Wollweber#webte auf dem Trittwebstuhl Stoffe aus Schafwolle (Tuch, Flanell, Loden); in Städten zünftig und vom Leineweber getrennt; heute Weber, Textilindustrie#Beruf#wove cloth from sheep's wool on the treadle loom (broadcloth, flannel, loden); in towns a guild trade separate from the linen weavers; today weaver, textile industry
Wonnemonat#Mai#Datierung#May
Wundarzt#Chirurg ohne Universitätsstudium, handwerklich ausgebildet#Beruf#surgeon trained as a craftsman, not at a university
Wundbrand#Absterben des Gewebes um eine Wunde (Gangrän, auch Gasbrand)#Krankheit#gangrene of a wound (also gas gangrene)
Wundfieber#Fieber nach einer Verletzung (Wundinfektion)#Krankheit#wound fever
Wundstarrkrampf#Tetanus: Krampfkrankheit durch Wundinfektion mit dem Tetanuserreger#Krankheit#tetanus, convulsive disease from infection of a wound
Würmer#Wurmbefall (als Todesursache bei Kindern häufig genannt)#Krankheit#worms (often named as a cause of death in children)
Wurmfieber#Fieber, das man Würmern zuschrieb#Krankheit#worm fever, fever put down to worms
württembergischer Morgen#Flächenmaß in Württemberg: 384 Quadratruten, 3152 m²#Maß und Münze#Württemberg Morgen: 384 square rods, 3152 m²
wüst#verlassen, unbebaut (z. B. ein wüster Hof)#Land und Abgaben#deserted, untilled (e.g. an abandoned farm)
Wüstung#aufgegebene, verlassene Siedlung oder Flur#Land und Abgaben#deserted settlement or field
Wwe.#Witwe#Abkürzung#widow
Wwr.#Witwer#Abkürzung#widower
X#10 (römisches Zahlzeichen); vor Monatsnamen auch Dezember (Xber, Xbris)#Latein#10 (Roman numeral); before month endings also December (Xber, Xbris)
Xber#Dezember (X = 10 = decem)#Datierung#December (X = 10 = decem)
Xbr.#Dezember (Abkürzung, X = 10 = decem)#Datierung#December (abbreviation, X = 10 = decem)
Xbris#Decembris: im Dezember (X = 10 = decem)#Datierung#of December (X = 10 = decem)
XC#römische Zahl 90#Latein#Roman numeral 90
XL#römische Zahl 40#Latein#Roman numeral 40
xr.#Kreuzer#Abkürzung#kreuzer
Zahnarbeit#das Zahnen kleiner Kinder, als Todesursache meist mit Zuckungen oder Schürken angegeben; dahinter standen oft andere Krankheiten des Kleinkindalters#Krankheit#teething of small children, given as a cause of death mostly together with convulsions; other infant illnesses often lay behind it
Zahnbrecher#zog auf Märkten Zähne, oft zugleich Marktschreier und Quacksalber; heute Zahnarzt#Beruf#pulled teeth at fairs, often also a mountebank and quack; today dentist
Zahnen#Durchbruch der Zähne; als Todesursache bei Kleinkindern: Fieber und Krämpfe während des Zahnens#Krankheit#teething; as a cause of death in small children: fever and convulsions while teething
Zahnfieber#Fieber, das man dem Zahnen zuschrieb; meist eine andere Infektion des Säuglings#Krankheit#teething fever; mostly another infection of the infant
Zahnkrämpfe#Krämpfe bei Kleinkindern während des Zahnens#Krankheit#convulsions while teething
Zeche#Bergwerk; auch Rechnung im Wirtshaus#Allgemein#mine; also a bill at an inn
Zechmeister#Kirchenpfleger, Verwalter des Vermögens einer Kirche oder Bruderschaft (österreichisch, bayerisch)#Kirche#churchwarden, administrator of a church's or confraternity's property (Austrian, Bavarian)
Zechpropst#Verwalter des Kirchenvermögens einer Pfarrei, ein Laie aus der Gemeinde (bayerisch, österreichisch)#Kirche#lay administrator of a parish church's property (Bavarian, Austrian)
Zehnt#Abgabe des zehnten Teils des Ertrags an Kirche oder Herrn#Land und Abgaben#tithe, tenth of the yield due to church or lord
Zehnte#Zehnt, Abgabe des zehnten Teils des Ertrags#Land und Abgaben#tithe
Zehntherr#der zum Bezug des Zehnts Berechtigte: Kirche, Kloster oder weltlicher Herr#Land und Abgaben#tithe owner: church, monastery or lay lord
Zehntscheuer#Scheune, in der der Zehntherr den eingesammelten Zehnt lagerte#Land und Abgaben#tithe barn where the tithe owner stored the tithe
Zehrfieber#Fieber mit Auszehrung, meist bei Tuberkulose#Krankheit#wasting fever, mostly in tuberculosis
Zehrung#Auszehrung: langsamer Kräfteverfall, meist Tuberkulose#Krankheit#wasting, mostly tuberculosis
Zeidler#Waldbienenzüchter: hält Bienen in ausgehöhlten Bäumen#Beruf#forest beekeeper
Zeitpacht#Pacht auf bestimmte Jahre#Land und Abgaben#lease for a fixed term of years
Zeitpächter#Pächter auf bestimmte Jahre, etwa einer Domäne oder eines Bauernhofs#Stand#leaseholder for a fixed term, for instance of a domain or farm
Zelge#Flurabschnitt in der Dreifelderwirtschaft (süddeutsch, schweizerisch)#Land und Abgaben#one of the three great fields in three-field farming (South German, Swiss)
Zentner#Gewicht von 100 Pfund (früher oft 110 oder mehr Pfund; Zollzentner ab 1858: 50 Kilogramm)#Maß und Münze#hundredweight of 100 pounds (earlier often 110 or more pounds; customs hundredweight from 1858: 50 kilograms)
Zeugmacher#webt leichte Wollstoffe#Beruf#weaver of light woollen stuffs
Zeugschmied#schmiedete Werkzeuge und Geräte für Handwerk und Landwirtschaft (Äxte, Beile, Hauen, Meißel, Bohrer) und härtete sie; heute Werkzeugmechaniker, Metallbauer#Beruf#forged tools and implements for crafts and farming (axes, hatchets, hoes, chisels, augers) and hardened them; today toolmaker, metalworker
Ziegenpeter#Mumps: Virusinfektion mit Schwellung der Ohrspeicheldrüsen#Krankheit#mumps, a viral infection with swelling of the parotid glands
Ziegler#stellt Ziegel her; Betreiber einer Ziegelei#Beruf#brick and tile maker
Ziehkind#Pflegekind#Verwandtschaft#foster child
Ziel#Zahlungstermin, Frist#Datierung#term day, date of payment
Zimmermann#Bauhandwerker für Holzbauten und Dachstühle#Beruf#carpenter
zingarus#Zigeuner (zeitgenössische Fremdbezeichnung für Sinti und Roma) (lat.)#Latein#gypsy (contemporary outsiders' name for Sinti and Roma) (Latin)
Zinngießer#goss Teller, Schüsseln, Krüge, Kannen, Becher und Kirchengerät aus Zinn (mit etwas Blei legiert) in Formen aus Stein, Messing oder Eisen und drehte sie nach; jedes Stück trug Stadt- und Meistermarke, die Zunft überwachte die Legierung; Blütezeit vom 14. bis 16. Jahrhundert, im 19. Jahrhundert von Porzellan und Steingut verdrängt; auch Kannengießer#Beruf#pewterer, who cast plates, dishes, jugs, tankards, beakers and church vessels of tin (alloyed with some lead) in moulds of stone, brass or iron and finished them on the lathe; each piece bore town and master marks, and the guild watched over the alloy; flourished from the 14th to the 16th century, displaced by porcelain and earthenware in the 19th century
Zins#Abgabe für die Nutzung von Land oder Haus, in Geld oder Naturalien#Land und Abgaben#rent, due for land or house, in money or kind
Zinsbauer#Bauer, der dem Grundherrn Zins zahlt#Stand#farmer paying quit-rent to the lord
Zinsbuch#Verzeichnis der Zinspflichtigen und ihrer Abgaben#Land und Abgaben#rent roll
Zinshuhn#Huhn als jährliche Abgabe an den Herrn#Land und Abgaben#hen given as yearly due to the lord
Zinstag#Dienstag (alemannisch, schweizerisch)#Datierung#Tuesday (Alemannic, Swiss)
Zipperlein#Gicht, besonders am großen Zeh (Podagra)#Krankheit#gout, especially of the big toe (podagra)
Zirkelschmied#schmiedete Zirkel, Zangen und feines Werkzeug; heute Werkzeugmechaniker#Beruf#forged compasses, pliers and fine tools; today toolmaker
Zivilehe#vor dem Standesbeamten geschlossene Ehe#Recht#civil marriage before the registrar
Zivilstandsregister#staatliches Personenstandsregister (Geburten, Ehen, Todesfälle), etwa links des Rheins seit der französischen Zeit#Recht#civil status register (births, marriages, deaths), for instance west of the Rhine from the French period
Zofe#persönliche Dienerin einer Dame#Beruf#lady's maid
Zoll#Längenmaß, meist ein Zwölftel Fuß (etwa 2,4 bis 2,9 cm)<br>auch: Abgabe auf Waren an Grenzen, Brücken und Straßen#Maß und Münze#inch, mostly a twelfth of a foot (about 2.4 to 2.9 cm); also: toll, duty on goods
Zöllner#erhob an Brücken, Toren, Straßen und Flüssen den Zoll auf Waren und Reisende für den Landesherrn oder die Stadt, wohnte oft im Zollhaus; heute Zollbeamter#Beruf#collected the toll on goods and travellers at bridges, gates, roads and rivers for the sovereign or the town, often living in the toll house; today customs officer
Zollpfund#Pfund von 500 g, im Zollverein eingeführt und seit dem Wiener Münzvertrag 1857 auch Münzgewicht#Maß und Münze#customs pound of 500 g, introduced in the Zollverein and from the Vienna coinage treaty of 1857 also the coinage weight
zonarius#Gürtler (von zona: Gürtel) (lat.)#Beruf#girdler (from zona: belt) (Latin)
Ztr.#Zentner#Abkürzung#hundredweight
Zuchthaus#Straf- und Arbeitsanstalt für schwere Vergehen#Recht#penitentiary, prison with hard labour
Zuchtmeister#Aufseher eines Zuchthauses#Beruf#master of a house of correction
Zuckerbäcker#Konditor#Beruf#confectioner
Zuckerharnruhr#Diabetes mellitus, Zuckerkrankheit#Krankheit#diabetes mellitus
Zuckerkrankheit#Diabetes mellitus#Krankheit#diabetes mellitus
Zunft#Vereinigung der Handwerker eines Gewerbes in einer Stadt#Recht#guild
Zunftzwang#Pflicht, einer Zunft anzugehören, um ein Handwerk auszuüben#Recht#compulsory guild membership
Zwanziger#Silbermünze zu 20 Kreuzern (Österreich, Süddeutschland)#Maß und Münze#coin of 20 kreuzer (Austria, South Germany)
zweiter Advent#zweiter Adventssonntag: 7 Tage nach dem ersten Advent#Datierung#second Sunday of Advent: 7 days after the first
Zwilling#eines von zwei gleichzeitig geborenen Kindern#Verwandtschaft#twin
~#getauft (genealogisches Zeichen)#Abkürzung#baptized (genealogical sign)
□#begraben (genealogisches Zeichen)#Abkürzung#buried (genealogical sign)
⚔#gefallen (genealogisches Zeichen)#Abkürzung#killed in action (genealogical sign)
†#gestorben (genealogisches Zeichen)#Abkürzung#died (genealogical sign)
⚭#verheiratet (genealogisches Zeichen)#Abkürzung#married (genealogical sign)
†*#tot geboren (genealogisches Zeichen)#Abkürzung#stillborn (genealogical sign)
