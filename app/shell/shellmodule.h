#pragma once
// The names of the windows the main window opens, and the shell's own registrations.
//
// The main window's menus, tool bars and shortcuts are fixed (frmmain.cpp); each entry that
// opens a module, register or configuration window looks its window up by name in
// ModuleRegistry::instance() (framework/moduleregistry.h). An entry whose name is not
// registered stays disabled with the tool tip "Ten moduł nie jest jeszcze dostępny.". A module
// library therefore only registers its windows under these names (and the kind given here);
// it never touches menu code. Entries registered under other names with a menu path are
// appended to that menu.
//
// Name (window object name)         Menu entry (shortcut)                                     Kind           Entity
// frmStrukturaZakladu               Moduły > Struktura zakładu (Ctrl+P)                       MdiChild       yes
// frmDokumenty                      Moduły > Dokumenty (Ctrl+D)                               MdiChild       yes
// frmWypadkiPracownicze             Moduły > Wypadki i choroby zawodowe (Ctrl+W)              MdiChild       yes
// frmRyzykoZawodowe                 Moduły > Ryzyko zawodowe (Ctrl+R)                         MdiChild       yes
// frmSzkolenia                      Moduły > Szkolenia (Ctrl+S)                               MdiChild       yes
// frmRejestrWypadkiPrzyPracy        Moduły > Rejestry > Rejestr wypadków przy pracy (Ctrl+Alt+1)          ModalRegister  yes
// frmRejestrWypadkiUczniow          Moduły > Rejestry > Rejestr wypadków w publicznych i niepublicznych
//                                   szkołach i placówkach (Ctrl+Alt+2)                                     ModalRegister  yes
// frmRejestrBadanPracownikow        Moduły > Rejestry > Rejestr badań lekarskich pracowników (Ctrl+Alt+3)  ModalRegister  yes
// frmRejestrSzczepien               Moduły > Rejestry > Rejestr szczepień (Ctrl+Alt+4)                     ModalRegister  yes
// frmRejestrSzkolenBHP              Moduły > Rejestry > Rejestr szkoleń w dziedzinie BHP (Ctrl+Alt+5)      ModalRegister  yes
// frmRejestrSzkoleniaBHPOkresowe    Moduły > Rejestry > Rejestr wydanych zaświadczeń ze szkoleń
//                                   okresowych (Ctrl+Alt+6)                                                ModalRegister  no
// frmRejestrChorobZawod             Moduły > Rejestry > Rejestr zachorowań na choroby zawodowe (Ctrl+Alt+7) ModalRegister yes
// frmRejestrCzynnRakotw             Moduły > Rejestry > Rejestr pracowników narażonych na czynniki
//                                   rakotw. (Ctrl+Alt+8)                                                   ModalRegister  yes
// frmRejestrCzynnBiolog             Moduły > Rejestry > Rejestr pracowników narażonych na czynniki
//                                   biolog. (Ctrl+Alt+9)                                                   ModalRegister  yes
// frmRejestrSzkolenKwalif           Moduły > Rejestry > Rejestr szkoleń kwalifikacyjnych (Ctrl+Alt+A)      ModalRegister  yes
// frmRejestrInstalacjiOdgrom        Moduły > Rejestry > Rejestr pomiarów instalacji odgromowej (Ctrl+Alt+B) ModalRegister yes
// frmRejestrOchrPozar               Moduły > Rejestry > Rejestr pomiarów ochrony przeciwporażeniowej
//                                   (Ctrl+Alt+C)                                                           ModalRegister  yes
// frmRejestrPrzeglGasnic            Moduły > Rejestry > Rejestr przeglądów gaśnic (Ctrl+Alt+D)             ModalRegister  yes
// frmRejestrWydanychSrodkowBHP      Moduły > Rejestry > Rejestr wydanych środków BHP (Ctrl+Alt+E)          ModalRegister  no
// frmKalendarz                      Narzędzia > Kalendarz (Ctrl+K)                            MdiChild       yes
// frmTerminarz                      no menu entry: opened by the calendar window with
//                                   ModuleRegistry::instance().open("frmTerminarz")            MdiChild       yes
// frmBrowser                        Narzędzia > Lexnova (Ctrl+B)                              MdiChild       no
// frmDaneDeklaracjiIWA              Narzędzia > Dane do deklaracji IWA                        ModalRegister  yes
// frmNarazenieCzynniki              Narzędzia > Narażenie na czynniki szkodliwe               ModalRegister  yes
// frmZaklady                        Konfiguracja > Zakłady (Ctrl+Z)                           MdiChild       no
// frmUzytkownicy                    Konfiguracja > Użytkownicy (Ctrl+U)                       Configuration  no
// frmDatabase                       Konfiguracja > Parametry połączenia (Ctrl+M)              Configuration  no
//
// The caption, shortcut and entity rule of these entries are the main window's; a module's
// ModuleEntry supplies its kind, its icon (optional) and its create function:
//  - MdiChild: create(connection, user, entity, parent) returns a TfrmBaseMDIWindow (one per name,
//    brought forward when opened again; the entity-bound ones are closed when the entity changes);
//  - ModalRegister: returns a register list window (a QDialog) created for the entity in mode
//    mtNormal; the main window shows it modally and frees it;
//  - Configuration: returns a QDialog shown modally and freed.
//
// The program calls each module library's registration function (with a ModuleContext,
// framework/modulecontext.h) once at start, before the main window builds its menus; the shell
// links no module library.

namespace Ochronix {

struct ModuleContext;

/// Registers the shell's own windows: accounts, connection parameters, the legal-information
/// window, the calendar and the deadline overview.
void registerShellModule(ModuleContext &context);

} // namespace Ochronix
