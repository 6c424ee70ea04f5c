# The Debian package: ochronix_<version>_amd64.deb from the install rules (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ochronix)
set(CPACK_PACKAGE_VENDOR "Kalmora")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ewidencja służby BHP")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Program służby BHP: struktura zakładu, pracownicy, badania lekarskie, szkolenia, ryzyko zawodowe, "
       "wypadki przy pracy i choroby zawodowe, rejestry i terminarz, z wydrukami formularzy urzędowych.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalmora <biuro@kalmora.pl>")
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# The Debian packages whose libraries and plug-ins the programs load: Qt 6 with its SQL driver
# for Firebird, window plug-ins and Polish translations, the Firebird client and its embedded
# engine, libsodium, mdbtools, FreeXL, zlib and the fonts of the printouts.
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
       "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), "
       "libqt6sql6 (>= 6.4), libqt6sql6-ibase (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, "
       "qt6-translations-l10n, libfbclient2, firebird3.0-server-core, libsodium23, libmdb3, libfreexl1, zlib1g, "
       "fonts-dejavu-core")
include(CPack)
