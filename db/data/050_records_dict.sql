-- Dictionaries of the company records and the training module.

-- Specialist examinations.
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Psychologiczne');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Psychologiczne dla kierowców');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Psychologiczne na broń');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Psychologiczne wysokościowe');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Sanitarne (do celów sanitarno-epidemiologicznych)');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Okulistyczne');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Laryngologiczne z audiometrią');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Neurologiczne');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Spirometria');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('RTG klatki piersiowej');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('Dermatologiczne');
INSERT INTO BADANIA_SPEC (NAZWA) VALUES ('EKG spoczynkowe');

-- Work clothing and personal protective equipment by category.
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Odzież robocza');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Ubranie robocze (bluza i spodnie)', 1, 'kpl.', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Odzież robocza';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Koszula flanelowa', 2, 'szt.', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Odzież robocza';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Fartuch roboczy', 1, 'szt.', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Odzież robocza';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Kamizelka ostrzegawcza', 1, 'szt.', '24', 'miesiące' FROM BHP_GRUPA WHERE NAZWA = 'Odzież robocza';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Kurtka ocieplana', 1, 'szt.', '36', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Odzież robocza';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Obuwie');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Trzewiki robocze', 1, 'para', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Obuwie';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Półbuty robocze', 1, 'para', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Obuwie';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Buty gumowe', 1, 'para', '24', 'miesiące' FROM BHP_GRUPA WHERE NAZWA = 'Obuwie';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Obuwie bezpieczne S3', 1, 'para', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Obuwie';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Ochrona głowy');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Hełm ochronny', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona głowy';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Czapka drelichowa', 1, 'szt.', '12', 'miesięcy' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona głowy';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Ochrona oczu i twarzy');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Okulary ochronne', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona oczu i twarzy';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Przyłbica spawalnicza', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona oczu i twarzy';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Gogle ochronne', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona oczu i twarzy';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Ochrona słuchu');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Nauszniki przeciwhałasowe', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona słuchu';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Wkładki przeciwhałasowe', 10, 'para', '1', 'miesiąc' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona słuchu';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Ochrona rąk');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Rękawice ochronne powlekane', 2, 'para', '1', 'miesiąc' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona rąk';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Rękawice spawalnicze', 1, 'para', '3', 'miesiące' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona rąk';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Rękawice chemoodporne', 1, 'para', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona rąk';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Ochrona układu oddechowego');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Półmaska filtrująca FFP2', 5, 'szt.', '1', 'miesiąc' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona układu oddechowego';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Półmaska z pochłaniaczem', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Ochrona układu oddechowego';
INSERT INTO BHP_GRUPA (NAZWA) VALUES ('Sprzęt chroniący przed upadkiem z wysokości');
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Szelki bezpieczeństwa', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Sprzęt chroniący przed upadkiem z wysokości';
INSERT INTO BHP_RODZAJ (ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, JEDNOSTKA_OKRES) SELECT ID_BHP_GRUPA, 'Linka bezpieczeństwa z amortyzatorem', 1, 'szt.', 'do zużycia', '' FROM BHP_GRUPA WHERE NAZWA = 'Sprzęt chroniący przed upadkiem z wysokości';

-- Training kinds and lecture topics with their hours (theory, practice), after the framework
-- programmes of the regulation on training in occupational safety and health.
INSERT INTO BHP_SZKOLENIA_RODZAJ (NAZWA) VALUES ('Instruktaż ogólny');
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Istotne postanowienia Kodeksu pracy, układów zbiorowych i regulaminów pracy z zakresu bhp, odpowiedzialność za naruszenie przepisów bhp', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż ogólny';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Zasady poruszania się na terenie zakładu pracy, zagrożenia wypadkowe i zagrożenia dla zdrowia występujące w zakładzie i podstawowe środki zapobiegawcze', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż ogólny';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Podstawowe zasady ochrony przeciwpożarowej oraz postępowania w razie pożaru', 0, 1 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż ogólny';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Postępowanie w razie wypadku, w tym organizacja i zasady udzielania pierwszej pomocy', 0, 1 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż ogólny';
INSERT INTO BHP_SZKOLENIA_RODZAJ (NAZWA) VALUES ('Instruktaż stanowiskowy');
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Przygotowanie pracownika do wykonywania określonej pracy: omówienie warunków pracy, zagrożeń i sposobów ochrony przed nimi', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż stanowiskowy';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Pokaz przez instruktującego sposobu wykonywania pracy zgodnie z przepisami i zasadami bhp', 0, 1 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż stanowiskowy';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Próbne wykonanie zadania przez pracownika pod nadzorem instruktującego', 0, 1 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż stanowiskowy';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Samodzielna praca pracownika pod nadzorem instruktującego', 0, 4 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż stanowiskowy';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Omówienie i ocena przebiegu wykonywania pracy przez pracownika', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Instruktaż stanowiskowy';
INSERT INTO BHP_SZKOLENIA_RODZAJ (NAZWA) VALUES ('Szkolenie okresowe pracowników na stanowiskach robotniczych');
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Regulacje prawne z zakresu bhp, z uwzględnieniem zmian w przepisach', 2, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników na stanowiskach robotniczych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Zagrożenia czynnikami niebezpiecznymi, szkodliwymi i uciążliwymi na stanowiskach pracy oraz metody ochrony przed nimi', 2, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników na stanowiskach robotniczych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Kształtowanie bezpiecznych zachowań w sytuacjach zagrożeń', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników na stanowiskach robotniczych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Postępowanie w razie wypadku i w sytuacjach zagrożeń, w tym zasady udzielania pierwszej pomocy', 1, 1 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników na stanowiskach robotniczych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Ochrona przeciwpożarowa', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników na stanowiskach robotniczych';
INSERT INTO BHP_SZKOLENIA_RODZAJ (NAZWA) VALUES ('Szkolenie okresowe pracowników administracyjno-biurowych');
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Regulacje prawne z zakresu bhp', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników administracyjno-biurowych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Zagrożenia na stanowiskach wyposażonych w monitory ekranowe i ergonomia stanowiska', 2, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników administracyjno-biurowych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Postępowanie w razie wypadku, zasady udzielania pierwszej pomocy', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników administracyjno-biurowych';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Ochrona przeciwpożarowa', 1, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracowników administracyjno-biurowych';
INSERT INTO BHP_SZKOLENIA_RODZAJ (NAZWA) VALUES ('Szkolenie okresowe pracodawców i osób kierujących pracownikami');
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Ocena zagrożeń i ryzyka zawodowego', 3, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracodawców i osób kierujących pracownikami';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Organizacja i metody kształtowania bezpiecznych i higienicznych warunków pracy', 3, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracodawców i osób kierujących pracownikami';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Kształtowanie właściwych postaw wobec bhp', 2, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracodawców i osób kierujących pracownikami';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Wypadki przy pracy i choroby zawodowe: przyczyny, postępowanie, profilaktyka', 3, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracodawców i osób kierujących pracownikami';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Organizacja i metody szkolenia w dziedzinie bhp', 2, 0 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracodawców i osób kierujących pracownikami';
INSERT INTO BHP_SZKOLENIA_TEMATYKA (ID_BHP_SZKOLENIA_RODZAJ, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE, GODZINY_PRAKTYCZNE) SELECT ID_BHP_SZKOLENIA_RODZAJ, 'Ochrona przeciwpożarowa i pierwsza pomoc', 2, 1 FROM BHP_SZKOLENIA_RODZAJ WHERE NAZWA = 'Szkolenie okresowe pracodawców i osób kierujących pracownikami';

-- Specialist (qualifying) trainings.
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Uprawnienia elektryczne SEP - grupa 1, eksploatacja (E)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Uprawnienia elektryczne SEP - grupa 1, dozór (D)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Uprawnienia gazowe - grupa 3');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Operator wózków jezdniowych podnośnikowych (UDT)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Operator suwnic (UDT)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Operator podestów ruchomych przejezdnych (UDT)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Hakowy - sygnalista');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Spawanie metodą MAG (135)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Spawanie metodą TIG (141)');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Pierwsza pomoc przedmedyczna');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Szkolenie z zakresu ochrony przeciwpożarowej');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Prace na wysokości');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Kierowca - kwalifikacja wstępna i szkolenie okresowe');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Obsługa pilarek spalinowych');
INSERT INTO SZKOLENIA_BADAN_SPEC (NAZWA) VALUES ('Przewóz towarów niebezpiecznych (ADR)');
