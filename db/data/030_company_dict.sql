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

-- Basic subject with extension (the first four characters of the title code).
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0110', 'pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0111', 'pracownik podlegający ubezpieczeniom społecznym i z mocy przepisów szczególnych niepodlegający ubezpieczeniu zdrowotnemu');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0112', 'osoba pobierająca świadczenie szkoleniowe wypłacane po ustaniu zatrudnienia');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0120', 'pracownik młodociany');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0124', 'były pracownik mianowany lub były urzędnik służby cywilnej pobierający świadczenie pieniężne za okres po ustaniu zatrudnienia');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0125', 'pracownik opłacający składki na własne ubezpieczenia (art. 109 rozporządzenia Rady (EWG) nr 574/72)');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0411', 'osoba wykonująca pracę na podstawie umowy agencyjnej lub umowy zlecenia albo umowy o świadczenie usług');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0510', 'osoba prowadząca pozarolniczą działalność gospodarczą');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0511', 'osoba współpracująca z osobą prowadzącą pozarolniczą działalność');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('0570', 'osoba prowadząca pozarolniczą działalność gospodarczą, opłacająca składki od preferencyjnej podstawy wymiaru');
INSERT INTO UBEZP_PODM_PODST (KOD, NAZWA) VALUES ('1240', 'osoba pobierająca zasiłek macierzyński');

-- Established right to a retirement or disability pension (fifth character).
INSERT INTO UBEZP_PRAWO (KOD, NAZWA) VALUES ('0', 'nieustalone prawo do emerytury lub renty');
INSERT INTO UBEZP_PRAWO (KOD, NAZWA) VALUES ('1', 'ustalone prawo do emerytury');
INSERT INTO UBEZP_PRAWO (KOD, NAZWA) VALUES ('2', 'ustalone prawo do renty');

-- Degree of disability (sixth character).
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('0', 'brak orzeczenia o niepełnosprawności');
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('1', 'orzeczenie o lekkim stopniu niepełnosprawności');
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('2', 'orzeczenie o umiarkowanym stopniu niepełnosprawności');
INSERT INTO UBEZP_STOPIEN (KOD, NAZWA) VALUES ('3', 'orzeczenie o znacznym stopniu niepełnosprawności');
