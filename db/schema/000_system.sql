-- System tables of the shell: parameters, user accounts, legal-help links.
--
-- Conventions every script follows:
--  * each table has a one-column integer primary key named "ID_" + table name (unless the
--    table's owner names another key column), declared as the PRIMARY KEY;
--  * ochronix-initdb then gives every such table the generator "GEN_ID_" + table name and
--    the before-insert trigger "BI_" + table name, which fills a NULL key from the generator;
--    scripts do not write these by hand;
--  * text columns use the database's default character set (WIN1250);
--  * foreign keys are named FK_<table>_<n>, indexes IX_<table>_<column>.

CREATE TABLE PARAMETERS (
  PARAM_NAME  VARCHAR(60) NOT NULL,
  PARAM_VALUE VARCHAR(255),
  CONSTRAINT PK_PARAMETERS PRIMARY KEY (PARAM_NAME)
);

CREATE TABLE UZYTKOWNICY (
  ID_UZYTKOWNICY INTEGER NOT NULL,
  LOGIN          VARCHAR(50),
  HASLO          VARCHAR(128),
  IMIE           VARCHAR(50),
  NAZWISKO       VARCHAR(80),
  TELEFON        VARCHAR(30),
  CONSTRAINT PK_UZYTKOWNICY PRIMARY KEY (ID_UZYTKOWNICY)
);

CREATE TABLE HELPLINKS (
  ID_HELPLINKS INTEGER NOT NULL,
  CLASSNAME    VARCHAR(60) NOT NULL,
  NAME         VARCHAR(60) NOT NULL,
  CAPTION      VARCHAR(200),
  HINT         VARCHAR(500),
  CONSTRAINT PK_HELPLINKS PRIMARY KEY (ID_HELPLINKS),
  CONSTRAINT UQ_HELPLINKS UNIQUE (CLASSNAME, NAME)
);
