-- Personnel dictionaries: education levels and the three parts of the social-insurance title
-- code ("kod tytułu ubezpieczenia" of the social-insurance declarations).

-- Education levels, coded by the international classification ISCED 2011 used by the
-- statistics office.
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('1', 'podstawowe');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('2', 'gimnazjalne');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('3Z', 'zasadnicze zawodowe (branżowe I stopnia)');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('3O', 'średnie ogólnokształcące');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('3T', 'średnie zawodowe (technikum)');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('4', 'policealne');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('6', 'wyższe pierwszego stopnia (licencjat, inżynier)');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('7', 'wyższe drugiego stopnia lub jednolite magisterskie');
INSERT INTO WYKSZTALCENIE (KOD, NAZWA) VALUES ('8', 'stopień naukowy doktora');

-- Basic subject with extension (the first four characters of the title code), from the list of
-- insurance title codes the social-insurance institution (ZUS) publishes as "Kody wykorzystywane
-- przy wypełnianiu dokumentów ubezpieczeniowych". Only part of the list could be checked against
-- a published copy; which rows are confirmed is said in db/data/SOURCES.md.
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0110', 'pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0111', 'pracownik podlegający ubezpieczeniom społecznym i z mocy przepisów szczególnych niepodlegający ubezpieczeniu zdrowotnemu');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0112', 'osoba pobierająca świadczenie szkoleniowe wypłacane po ustaniu zatrudnienia');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0113', 'pracownik, za którego płatnik składek skorzystał z dofinansowania składek na ubezpieczenia społeczne ze środków budżetu państwa i Państwowego Funduszu Rehabilitacji Osób Niepełnosprawnych na podstawie art. 25 ust. 2, 3 lub 3a ustawy z dnia 27 sierpnia 1997 r. o rehabilitacji zawodowej i społecznej oraz zatrudnianiu osób niepełnosprawnych, w brzmieniu obowiązującym do 1 stycznia 2008 r., a obecnie ma obowiązek dopłaty składek i przekazuje po 30 czerwca 2008 r. dokumenty rozliczeniowe korygujące za okres do grudnia 2007 r.');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0120', 'pracownik młodociany');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0124', 'były pracownik mianowany lub były urzędnik służby cywilnej, z którym został rozwiązany stosunek pracy, pobierający świadczenie pieniężne za okres po ustaniu zatrudnienia');
-- The official text goes on with the citation of the regulation in the Official Journal.
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0125', 'pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu, opłacający składki na własne ubezpieczenia w przypadku określonym w art. 109 rozporządzenia Rady (EWG) nr 574/72 z dnia 21 marca 1972 r. w sprawie wykonywania rozporządzenia Rady (EWG) nr 1408/71 w sprawie stosowania systemów zabezpieczenia społecznego do pracowników najemnych, osób prowadzących działalność na własny rachunek i do członków ich rodzin przemieszczających się we Wspólnocie');
-- From a second-hand copy of the list (a tax-forms publisher's table of the self-employed's codes).
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0510', 'osoba prowadząca pozarolniczą działalność gospodarczą niemająca ustalonego prawa do renty z tytułu niezdolności do pracy, dla której podstawę wymiaru składek na ubezpieczenia społeczne stanowi zadeklarowana kwota nie niższa niż 60 % kwoty przeciętnego miesięcznego wynagrodzenia, oraz osoba prowadząca niepubliczną szkołę, placówkę lub ich zespół, na podstawie przepisów o systemie oświaty');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0512', 'osoba prowadząca pozarolniczą działalność gospodarczą na podstawie przepisów o działalności gospodarczej lub innych przepisów szczególnych mająca ustalone prawo do renty z tytułu niezdolności do pracy, dla której podstawę wymiaru składek na ubezpieczenia społeczne stanowi zadeklarowana kwota nie niższa niż 60 % kwoty przeciętnego miesięcznego wynagrodzenia');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0570', 'osoba prowadząca pozarolniczą działalność gospodarczą niemająca ustalonego prawa do renty z tytułu niezdolności do pracy, dla której podstawę wymiaru składek na ubezpieczenia społeczne stanowi zadeklarowana kwota nie niższa niż 30 % kwoty minimalnego wynagrodzenia');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0520', 'twórca');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0530', 'artysta');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0540', 'osoba korzystająca z ulgi na start');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0543', 'wspólnik jednoosobowej spółki z ograniczoną odpowiedzialnością oraz wspólnicy spółki jawnej, komandytowej lub partnerskiej');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0544', 'osoba prowadząca pozarolniczą działalność, z mocy przepisów szczególnych niepodlegająca ubezpieczeniu zdrowotnemu');
-- Not checked against a published copy of the list (kept from the earlier script).
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0411', 'osoba wykonująca pracę na podstawie umowy agencyjnej lub umowy zlecenia albo umowy o świadczenie usług');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0511', 'osoba współpracująca z osobą prowadzącą pozarolniczą działalność');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('1240', 'osoba pobierająca zasiłek macierzyński');

-- Established right to a retirement or disability pension (fifth character) and degree of
-- disability (sixth character): the codes and their meanings of ZUS's list, the names in short form.
-- Established right to a retirement or disability pension.
INSERT INTO UBEZP_PRAWO (KOD, NAZWA) VALUES ('0', 'nieustalone prawo do emerytury lub renty');
INSERT INTO UBEZP_PRAWO (KOD, NAZWA) VALUES ('1', 'ustalone prawo do emerytury');
INSERT INTO UBEZP_PRAWO (KOD, NAZWA) VALUES ('2', 'ustalone prawo do renty');

-- Degree of disability.
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('0', 'brak orzeczenia o niepełnosprawności');
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('1', 'orzeczenie o lekkim stopniu niepełnosprawności');
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('2', 'orzeczenie o umiarkowanym stopniu niepełnosprawności');
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('3', 'orzeczenie o znacznym stopniu niepełnosprawności');
