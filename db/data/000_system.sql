-- Rows every database carries from the start.
INSERT INTO PARAMETERS (PARAM_NAME, PARAM_VALUE) VALUES ('DATABASE_VERSION', '2.5.0.7');
