-- The list of occupational diseases, "Wykaz chorób zawodowych": annex to the regulation of the
-- Council of Ministers of 30 June 2009 on occupational diseases (Dz.U. 2009 Nr 105 poz. 869;
-- consolidated texts Dz.U. 2013 poz. 1367 and Dz.U. 2022 poz. 1836). NUMER is the position in the
-- list (sub-items "3.1" for the annex's "3.1)"); a sub-item's name is preceded by its heading, in
-- short form where the heading is long. ID_CHOROBY_U marks the rows that can be chosen: a disease
-- without sub-items points to itself, a sub-item to its group; a group heading with sub-items
-- carries no mark and cannot be chosen. What was checked: db/data/SOURCES.md.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE g INTEGER;
BEGIN
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '1', 'Zatrucia ostre albo przewlekłe lub ich następstwa, wywołane przez substancje chemiczne', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '2', 'Gorączka metaliczna', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '3', 'Pylice płuc');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('3.1', 'Pylice płuc: pylice spowodowane pyłami zawierającymi wolną krystaliczną krzemionkę (krzemica, pylica węglowo-krzemowa, pylica talkowo-krzemowa, pylica spawaczy lub pylica u szlifierzy)', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('3.2', 'Pylice płuc: pylica górników kopalń węgla', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('3.3', 'Pylice płuc: pylica azbestowa (azbestoza)', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '4', 'Choroby opłucnej lub osierdzia wywołane pyłem azbestu');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('4.1', 'Choroby opłucnej lub osierdzia wywołane pyłem azbestu: rozlane zgrubienie opłucnej', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('4.2', 'Choroby opłucnej lub osierdzia wywołane pyłem azbestu: blaszki opłucnej lub osierdzia', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('4.3', 'Choroby opłucnej lub osierdzia wywołane pyłem azbestu: wysięk opłucnowy', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '5', 'Przewlekła obturacyjna choroba płuc, która spowodowała trwałe upośledzenie sprawności wentylacyjnej płuc z natężoną objętością wydechową pierwszosekundową (FEV1) poniżej 60% wartości należnej, wywołana narażeniem na pyły lub substancje drażniące', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '6', 'Astma oskrzelowa', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '7', 'Zewnątrzpochodne alergiczne zapalenie pęcherzyków płucnych', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '8', 'Ostre uogólnione reakcje alergiczne', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '9', 'Byssinoza', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '10', 'Beryloza', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '11', 'Choroba płuc wywołana pyłem metali twardych', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '12', 'Alergiczny nieżyt nosa', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '13', 'Zapalenie obrzękowe krtani wywołane czynnikami uczulającymi', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '14', 'Perforacja przegrody nosa wywołana substancjami o działaniu żrącym lub drażniącym', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '15', 'Przewlekłe choroby narządu głosu spowodowane nadmiernym wysiłkiem głosowym, trwającym co najmniej 15 lat');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('15.1', 'Przewlekłe choroby narządu głosu: guzki głosowe twarde', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('15.2', 'Przewlekłe choroby narządu głosu: wtórne zmiany przerostowe fałdów głosowych', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('15.3', 'Przewlekłe choroby narządu głosu: niedowład mięśni wewnętrznych krtani z wrzecionowatą niedomykalnością fałdów głosowych i trwałą dysfonią', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '16', 'Choroby wywołane działaniem promieniowania jonizującego', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '17', 'Nowotwory złośliwe powstałe w następstwie działania czynników występujących w środowisku pracy, uznanych za rakotwórcze u ludzi', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '18', 'Choroby skóry');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('18.1', 'Choroby skóry: alergiczne kontaktowe zapalenie skóry', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('18.2', 'Choroby skóry: kontaktowe zapalenie skóry wywołane czynnikami drażniącymi', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('18.3', 'Choroby skóry: trądzik olejowy, smarowy lub chlorowy', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('18.4', 'Choroby skóry: fotodermatoza zawodowa', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('18.5', 'Choroby skóry: drożdżyca skóry rąk u osób pracujących w warunkach sprzyjających rozwojowi drożdżaków chorobotwórczych', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '19', 'Przewlekłe choroby układu ruchu wywołane sposobem wykonywania pracy');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('19.1', 'Przewlekłe choroby układu ruchu: przewlekłe zapalenie ścięgna i jego pochewki', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('19.2', 'Przewlekłe choroby układu ruchu: przewlekłe zapalenie okołostawowe barku', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('19.3', 'Przewlekłe choroby układu ruchu: przewlekłe zapalenie nadkłykcia kości ramiennej', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('19.4', 'Przewlekłe choroby układu ruchu: przewlekłe zapalenie kaletki maziowej', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('19.5', 'Przewlekłe choroby układu ruchu: zmęczeniowe złamanie kości', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('19.6', 'Przewlekłe choroby układu ruchu: martwica kości nadgarstka', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '20', 'Przewlekłe choroby obwodowego układu nerwowego wywołane sposobem wykonywania pracy');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('20.1', 'Przewlekłe choroby obwodowego układu nerwowego: zespół cieśni w obrębie nadgarstka', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('20.2', 'Przewlekłe choroby obwodowego układu nerwowego: zespół rowka nerwu łokciowego', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '21', 'Obustronny trwały ubytek słuchu typu ślimakowego lub czuciowo-nerwowego spowodowany hałasem, wyrażony podwyższeniem progu słuchu o wielkości co najmniej 45 dB w uchu lepiej słyszącym, obliczony jako średnia arytmetyczna dla częstotliwości audiometrycznych 1, 2 i 3 kHz', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '22', 'Zespół wibracyjny');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('22.1', 'Zespół wibracyjny: postać naczyniowo-nerwowa', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('22.2', 'Zespół wibracyjny: postać kostno-stawowa', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '23', 'Choroby wywołane pracą w warunkach podwyższonego ciśnienia atmosferycznego');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('23.1', 'Choroby wywołane pracą w warunkach podwyższonego ciśnienia: choroba ciśnieniowa (dekompresyjna)', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('23.2', 'Choroby wywołane pracą w warunkach podwyższonego ciśnienia: urazy ciśnieniowe', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('23.3', 'Choroby wywołane pracą w warunkach podwyższonego ciśnienia: następstwa choroby ciśnieniowej lub urazu ciśnieniowego', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '24', 'Choroby wywołane działaniem wysokiej albo niskiej temperatury otoczenia');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('24.1', 'Choroby wywołane działaniem temperatury otoczenia: udar cieplny albo jego następstwa', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('24.2', 'Choroby wywołane działaniem temperatury otoczenia: wyczerpanie cieplne albo jego następstwa', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('24.3', 'Choroby wywołane działaniem temperatury otoczenia: odmroziny', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA) VALUES (:g, '25', 'Choroby układu wzrokowego wywołane czynnikami fizycznymi, chemicznymi lub biologicznymi');
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('25.1', 'Choroby układu wzrokowego: zapalenie spojówek wywołane czynnikami o działaniu drażniącym lub uczulającym', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('25.2', 'Choroby układu wzrokowego: zapalenie rogówki wywołane czynnikami o działaniu drażniącym lub uczulającym', :g);
  INSERT INTO CHOROBY (NUMER, NAZWA, ID_CHOROBY_U) VALUES ('25.3', 'Choroby układu wzrokowego: zaćma wywołana promieniowaniem jonizującym, podczerwonym lub nadfioletowym', :g);
  g = NEXT VALUE FOR GEN_ID_CHOROBY;
  INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:g, '26', 'Choroby zakaźne lub pasożytnicze albo ich następstwa', :g);
END^
SET TERM ; ^
-- Every row above is the official list.
UPDATE CHOROBY SET URZEDOWA = 1;
