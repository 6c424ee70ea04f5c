-- Carcinogenic or mutagenic agents and harmful biological agents: the dictionaries of the yearly
-- information on carcinogens and of the two exposure registers. What was checked against which
-- source, and what is not confirmed: db/data/SOURCES.md.

-- Technological processes and works of carcinogenic action of annex 1 to the regulation of the
-- Minister of Health of 24 July 2012 on chemical substances, their mixtures, agents or
-- technological processes of carcinogenic or mutagenic action in the working environment
-- (consolidated text Dz.U. 2016 poz. 1117, as amended), which follows annex I of Directive
-- 2004/37/EC. KATEGORIA names the kind and the position in the annex.
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Produkcja auraminy', 'proces technologiczny, poz. 1');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Prace narażające na działanie wielopierścieniowych węglowodorów aromatycznych obecnych w sadzy węglowej, smole węglowej lub paku węglowym', 'proces technologiczny, poz. 2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Prace narażające na działanie pyłów, dymów i aerozoli powstających podczas prażenia i elektrorafinacji kamieni niklowych', 'proces technologiczny, poz. 3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Proces silnych kwasów w produkcji alkoholu izopropylowego', 'proces technologiczny, poz. 4');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Prace narażające na działanie pyłów drewna twardego', 'proces technologiczny, poz. 5');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Prace narażające na działanie pyłu krzemionki krystalicznej frakcji respirabilnej powstającego w procesie pracy', 'proces technologiczny, poz. 6');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Prace wiążące się z narażeniem skóry na zużyte oleje mineralne uprzednio stosowane w silnikach spalinowych do smarowania i chłodzenia ruchomych części silnika', 'proces technologiczny, poz. 7');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Prace wiążące się z narażeniem na emisję spalin silników Diesla', 'proces technologiczny, poz. 8');

-- Substances classified as carcinogenic or mutagenic of category 1A or 1B in annex VI (table 3)
-- to Regulation (EC) No 1272/2008 (CLP), to which the regulation above applies: those met in
-- Polish workplaces, with their CAS numbers. KATEGORIA is their CLP classification for these
-- hazards.
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Akrylamid (CAS 79-06-1)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Akrylonitryl (CAS 107-13-1)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('4-Aminobifenyl (CAS 92-67-1)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('o-Anizydyna (CAS 90-04-0)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Arsenu tritlenek (CAS 1327-53-3)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Arsenu pentatlenek (CAS 1303-28-2)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Azbest (aktynolit, amozyt, antofyllit, chryzotyl, krokidolit, tremolit) (CAS 1332-21-4)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Azyrydyna (etylenoimina) (CAS 151-56-4)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Benzen (CAS 71-43-2)', 'Carc. 1A, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Benzo[a]antracen (CAS 56-55-3)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Benzo[a]piren (CAS 50-32-8)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Benzo[b]fluoranten (CAS 205-99-2)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Benzydyna (CAS 92-87-5)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Beryl (CAS 7440-41-7)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Berylu tlenek (CAS 1304-56-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Bromoeten (bromek winylu) (CAS 593-60-2)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Buta-1,3-dien (CAS 106-99-0)', 'Carc. 1A, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Chloroeten (chlorek winylu) (CAS 75-01-4)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Chloropren (2-chlorobuta-1,3-dien) (CAS 126-99-8)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Chromu(VI) tritlenek (CAS 1333-82-0)', 'Carc. 1A, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Chryzen (CAS 218-01-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Diazometan (CAS 334-88-3)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Dibenzo[a,h]antracen (CAS 53-70-3)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('1,2-Dibromo-3-chloropropan (CAS 96-12-8)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('1,2-Dibromoetan (CAS 106-93-4)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('3,3''-Dichlorobenzydyna (CAS 91-94-1)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('1,2-Dichloroetan (CAS 107-06-2)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Dimetylokarbamoilu chlorek (CAS 79-44-7)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('1,1-Dimetylohydrazyna (CAS 57-14-7)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Dimetylu siarczan (CAS 77-78-1)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Dietylu siarczan (CAS 64-67-5)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Epichlorohydryna (1-chloro-2,3-epoksypropan) (CAS 106-89-8)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Erionit (CAS 12510-42-8)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Eter bis(chlorometylowy) (CAS 542-88-1)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Eter chlorometylowo-metylowy (CAS 107-30-2)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Fenylohydrazyna (CAS 100-63-0)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Formaldehyd (CAS 50-00-0)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Furan (CAS 110-00-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Glicydol (CAS 556-52-5)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Heksametylofosforotriamid (CAS 680-31-9)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Hydrazyna (CAS 302-01-2)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kadm (CAS 7440-43-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kadmu chlorek (CAS 10108-64-2)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kadmu siarczan (CAS 10124-36-4)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kadmu tlenek (CAS 1306-19-0)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kobalt (CAS 7440-48-4)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kobaltu dichlorek (CAS 7646-79-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kobaltu siarczan (CAS 10124-43-3)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Kreozot (CAS 8001-58-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('4,4''-Metylenobis(2-chloroanilina) (CAS 101-14-4)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('4,4''-Metylenodianilina (4,4''-diaminodifenylometan) (CAS 101-77-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('2-Naftyloamina (CAS 91-59-8)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Niklu dichlorek (CAS 7718-54-9)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Niklu siarczan (CAS 7786-81-4)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Niklu tlenek (CAS 1313-99-1)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Niklu węglan (CAS 3333-67-3)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('4-Nitrobifenyl (CAS 92-93-3)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('2-Nitropropan (CAS 79-46-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('2-Nitrotoluen (CAS 88-72-2)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('N-Nitrozodimetyloamina (CAS 62-75-9)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Ołowiu chromian (CAS 7758-97-6)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Pak węglowy, wysokotemperaturowy (CAS 65996-93-2)', 'Carc. 1A, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Potasu chromian (CAS 7789-00-6)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Potasu dichromian (CAS 7778-50-9)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Propano-1,3-sulton (CAS 1120-71-4)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Sodu dichromian (CAS 10588-01-9)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Strontu chromian (CAS 7789-06-2)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Styrenu tlenek (epoksystyren) (CAS 96-09-3)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Tlenek etylenu (oksiran) (CAS 75-21-8)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Tlenek propylenu (metylooksiran) (CAS 75-56-9)', 'Carc. 1B, Muta. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('o-Toluidyna (CAS 95-53-4)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('4-Chloro-o-toluidyna (CAS 95-69-2)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('2,4-Diaminotoluen (toluilenodiamina) (CAS 95-80-7)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Benzotrichlorek (alfa,alfa,alfa-trichlorotoluen) (CAS 98-07-7)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Chlorek benzylu (alfa-chlorotoluen) (CAS 100-44-7)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Trichloroeten (CAS 79-01-6)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('1,2,3-Trichloropropan (CAS 96-18-4)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Uretan (karbaminian etylu) (CAS 51-79-6)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Wapnia chromian (CAS 13765-19-0)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Włókna ceramiczne ogniotrwałe (glinokrzemianowe)', 'Carc. 1B');

-- Groups of substances named by the users' forms; their members are listed above where classified.
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Związki chromu(VI) (klasyfikowane jako rakotwórcze kategorii 1A lub 1B)', 'Carc. 1A lub 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Związki kadmu (klasyfikowane jako rakotwórcze kategorii 1B)', 'Carc. 1B');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Związki niklu (klasyfikowane jako rakotwórcze kategorii 1A)', 'Carc. 1A');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Związki arsenu nieorganiczne (klasyfikowane jako rakotwórcze kategorii 1A)', 'Carc. 1A');

-- Biological agents carcinogenic to humans (group 1 of the International Agency for Research on
-- Cancer), for the biological exposures of the yearly information, which names them from this
-- dictionary.
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Wirus zapalenia wątroby typu B (HBV)', 'biologiczny, IARC 1');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Wirus zapalenia wątroby typu C (HCV)', 'biologiczny, IARC 1');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Ludzki wirus niedoboru odporności typu 1 (HIV-1)', 'biologiczny, IARC 1');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Wirus brodawczaka ludzkiego (HPV) typów onkogennych', 'biologiczny, IARC 1');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Wirus Epsteina-Barr (EBV)', 'biologiczny, IARC 1');
INSERT INTO CZYNN_RAKOTW_MUTAGEN (NAZWA, KATEGORIA) VALUES ('Helicobacter pylori', 'biologiczny, IARC 1');

-- Harmful biological agents with their hazard group after annex 1 to the regulation of the
-- Minister of Health of 22 April 2005 on harmful biological agents in the working environment and
-- the protection of the health of workers exposed to them (Dz.U. 2005 Nr 81 poz. 716, as amended,
-- SARS-CoV-2 added in 2020), which follows annex III of Directive 2000/54/EC: agents of groups 2
-- to 4 met in health care, laboratories, agriculture, food processing, waste and sewage work.
-- "3 (**)": group 3 with a limited risk of airborne infection. Group 1 (agents unlikely to cause
-- human disease) is not listed by the regulation. Users add further agents.
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Bacillus anthracis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Bordetella pertussis', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Borrelia burgdorferi', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Brucella abortus', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Brucella melitensis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Brucella suis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Burkholderia mallei', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Burkholderia pseudomallei', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Campylobacter jejuni', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Chlamydophila psittaci (szczepy ptasie)', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Clostridium botulinum', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Clostridium perfringens', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Clostridium tetani', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Corynebacterium diphtheriae', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Coxiella burnetii', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Erysipelothrix rhusiopathiae', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Escherichia coli, szczepy werocytotoksyczne (np. O157:H7)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Francisella tularensis (typ A)', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Haemophilus influenzae', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Helicobacter pylori', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Klebsiella pneumoniae', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Legionella pneumophila', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Leptospira interrogans (wszystkie serotypy)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Listeria monocytogenes', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Mycobacterium avium', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Mycobacterium bovis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Mycobacterium leprae', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Mycobacterium tuberculosis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Neisseria gonorrhoeae', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Neisseria meningitidis', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Pasteurella multocida', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Pseudomonas aeruginosa', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Rickettsia prowazekii', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Rickettsia rickettsii', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Salmonella Typhi', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Salmonella Paratyphi A, B, C', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Salmonella (inne serotypy)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Shigella dysenteriae (serotyp 1)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Staphylococcus aureus', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Streptococcus pneumoniae', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Streptococcus pyogenes', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Treponema pallidum', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Vibrio cholerae (w tym El Tor)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Yersinia enterocolitica', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Yersinia pestis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus Ebola', '4');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus Marburg', '4');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus Lassa', '4');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus krymsko-kongijskiej gorączki krwotocznej', '4');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus ospy prawdziwej (Variola major i minor)', '4');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus zapalenia wątroby typu A (HAV)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus zapalenia wątroby typu B (HBV)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus zapalenia wątroby typu C (HCV)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus zapalenia wątroby typu D (HDV)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Ludzki wirus niedoboru odporności (HIV)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Ludzki wirus T-limfotropowy (HTLV) typ 1 i 2', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus wścieklizny', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus kleszczowego zapalenia mózgu', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus żółtej gorączki', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus dengi', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus Zachodniego Nilu', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus Hantaan (hantawirusy powodujące gorączkę krwotoczną z zespołem nerkowym)', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Koronawirus SARS (SARS-CoV)', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Koronawirus SARS-CoV-2', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Koronawirus MERS (MERS-CoV)', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus ospy małpiej', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus grypy typu A (sezonowej)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus odry', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus świnki', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus różyczki', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus ospy wietrznej i półpaśca', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus opryszczki pospolitej (HSV 1 i 2)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus cytomegalii (CMV)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus Epsteina-Barr (EBV)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Wirus polio', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Norowirusy', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Rotawirusy', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Adenowirusy ludzkie', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Czynnik choroby Creutzfeldta-Jakoba', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Czynnik wariantu choroby Creutzfeldta-Jakoba', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Czynnik gąbczastej encefalopatii bydła (BSE)', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Ascaris lumbricoides', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Cryptosporidium parvum', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Echinococcus granulosus', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Echinococcus multilocularis', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Entamoeba histolytica', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Fasciola hepatica', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Giardia lamblia (Giardia intestinalis)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Leishmania donovani', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Plasmodium falciparum', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Plasmodium spp. (inne - człowiek i małpy)', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Taenia solium', '3 (**)');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Toxocara canis', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Toxoplasma gondii', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Trichinella spiralis', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Trypanosoma cruzi', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Aspergillus fumigatus', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Blastomyces dermatitidis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Candida albicans', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Coccidioides immitis', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Cryptococcus neoformans', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Histoplasma capsulatum', '3');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Microsporum spp.', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Sporothrix schenckii', '2');
INSERT INTO CZYNN_RAKOTW_MUTAGEN_B (NAZWA, KATEGORIA) VALUES ('Trichophyton rubrum', '2');
