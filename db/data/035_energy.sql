-- Unit metabolic rates of the energy expenditure assessment (W/m²), in the order of the lists
-- the chronometry lines store indexes of (INDX from 0). Sources: db/data/SOURCES.md.

-- Body posture and motion: the postures relative to sitting (the muscle-group rates below are
-- those of a seated person), the motions at the speed or pace each entry names.
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (0, 'siedząca', 0);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (1, 'klęcząca', 10);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (2, 'kuczna', 10);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (3, 'stojąca', 15);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (4, 'stojąca pochylona', 20);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (5, 'chodzenie po twardej poziomej drodze z prędkością 2 km/h', 61);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (6, 'chodzenie po twardej poziomej drodze z prędkością 3 km/h', 92);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (7, 'chodzenie po twardej poziomej drodze z prędkością 4 km/h', 122);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (8, 'chodzenie po twardej poziomej drodze z prędkością 5 km/h', 153);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (9, 'chodzenie pod górę z prędkością 2 km/h pod kątem 5°', 117);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (10, 'chodzenie pod górę z prędkością 2 km/h pod kątem 10°', 200);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (11, 'chodzenie pod górę z prędkością 3 km/h pod kątem 5°', 175);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (12, 'chodzenie pod górę z prędkością 3 km/h pod kątem 10°', 300);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (13, 'chodzenie pod górę z prędkością 4 km/h pod kątem 5°', 233);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (14, 'chodzenie pod górę z prędkością 4 km/h pod kątem 10°', 400);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (15, 'chodzenie pod górę z prędkością 5 km/h pod kątem 5°', 292);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (16, 'chodzenie pod górę z prędkością 5 km/h pod kątem 10°', 500);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (17, 'marsz w dół z prędkością 5 km/h przy spadku 5°', 83);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (18, 'marsz w dół z prędkością 5 km/h przy spadku 10°', 69);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (19, 'wchodzenie po schodach (60 schodów/min)', 297);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (20, 'wchodzenie po schodach (80 schodów/min)', 396);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (21, 'schodzenie po schodach (80 schodów/min)', 110);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (22, 'noszenie ciężaru 10 kg po poziomej drodze z prędkością 4 km/h', 139);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (23, 'noszenie ciężaru 30 kg po poziomej drodze z prędkością 4 km/h', 206);
INSERT INTO WYDATEK_E_POZYCJA (INDX, NAZWA, METABOLIZM) VALUES (24, 'noszenie ciężaru 50 kg po poziomej drodze z prędkością 4 km/h', 316);

-- Muscle groups engaged in the work, by the intensity of the work.
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (0, 'Praca ręką: lekka', 70);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (1, 'Praca ręką: średnia', 85);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (2, 'Praca ręką: ciężka', 95);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (3, 'Praca jednym ramieniem: lekka', 90);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (4, 'Praca jednym ramieniem: średnia', 110);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (5, 'Praca jednym ramieniem: ciężka', 130);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (6, 'Praca dwoma ramionami: lekka', 120);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (7, 'Praca dwoma ramionami: średnia', 140);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (8, 'Praca dwoma ramionami: ciężka', 160);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (9, 'Praca tułowiem: lekka', 180);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (10, 'Praca tułowiem: średnia', 245);
INSERT INTO WYDATEK_E_ZAANGAZOWANIE (INDX, NAZWA, METABOLIZM) VALUES (11, 'Praca tułowiem: ciężka', 335);
