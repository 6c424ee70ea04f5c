// Generates the spreadsheet fixtures of tst_excelimport with SheetJS (npm package "xlsx").
// Not part of the build; run it only to change the fixtures:
//   npm install xlsx && node make_fixtures.js     (in a scratch folder, with this file copied there,
//   then copy pracownicy.xls, pracownicy.xlsx, pracownicy.csv and uszkodzony.* back)
"use strict";
const XLSX = require("xlsx");
const fs = require("fs");

function checkDigit(digits, weights, modulo) {
  let sum = 0;
  for (let i = 0; i < weights.length; ++i) sum += Number(digits[i]) * weights[i];
  return sum % modulo;
}
function pesel(body) { // ten digits
  return body + String((10 - checkDigit(body, [1, 3, 7, 9, 1, 3, 7, 9, 1, 3], 10)) % 10);
}
function nip(body) { // nine digits
  return body + String(checkDigit(body, [6, 5, 7, 2, 3, 4, 5, 6, 7], 11));
}
const d = (y, m, day) => new Date(Date.UTC(y, m - 1, day));

const PESEL_KOWALSKI = pesel("8003151234");   // 15.03.1980, man
const PESEL_WISNIEWSKA = pesel("7511054562"); // 05.11.1975, woman
const PESEL_ANNA = pesel("9001011128");
const PESEL_NOWAK = pesel("8507203456");      // already an employee of the entity in the test
const PESEL_ZIEBA = pesel("0227080362");      // 08.07.2002, woman; stored as a number: the zero is lost
const PESEL_DABROWSKI = pesel("9102031234").slice(0, 10) + String((Number(pesel("9102031234")[10]) + 1) % 10); // wrong check digit
console.log({ PESEL_KOWALSKI, PESEL_WISNIEWSKA, PESEL_ANNA, PESEL_NOWAK, PESEL_ZIEBA, PESEL_DABROWSKI,
              NIP: nip("526025027") });

const E = null; // an empty cell
// Columns in the import's default order (1 Nazwisko ... 30 Dodatkowe informacje).
const rows = [
  ["Kowalski", "Jan", "Piotr", E, "Stanisław", "Maria", "Nowak", d(1980, 3, 15), "Kraków", "ABC123456",
   "Prezydent Miasta Krakowa", PESEL_KOWALSKI, nip("526025027"), "polskie", "Spawacze i pokrewni", "7212",
   "małopolskie", "30001", "Kraków", "Długa", "12", "3", "Spawacze i pokrewni", "7212", "Spawacz",
   "Wydział produkcji", d(2015, 6, 1), "011000", "pracownik", "Uprawnienia SEP do 1 kV"],
  ["Wiśniewska", "Zofia", E, "Żółkiewska", "Józef", "Jadwiga", "Łęcka", "05.11.1975", "Łódź", "XYZ654321",
   "Prezydent Miasta Łodzi", PESEL_WISNIEWSKA, E, "polskie", E, E, "łódzkie", "90-001", "Łódź",
   "Piotrkowska", "100", E, "Księgowi (średni personel)", "3313", "Księgowa", "Dział finansowy",
   d(2010, 1, 4), "011001", "pracownik", "Język angielski; zażółć gęślą jaźń"],
  [],
  ["Kowalski", "Jan", E, E, E, E, E, d(1980, 3, 15), E, E, E, PESEL_KOWALSKI],
  [E, "Anna", E, E, E, E, E, E, E, E, E, PESEL_ANNA],
  ["Nowak", "Adam", E, E, E, E, E, d(1985, 7, 20), E, E, E, PESEL_NOWAK],
  [],
  ["Zięba", "Małgorzata", E, E, E, E, E, d(2002, 7, 8), "Gdańsk", E, E, Number(PESEL_ZIEBA), E, "polskie",
   E, E, "pomorskie", "80-001", "Gdańsk", "Ogarna", "5", E, E, E, "Spawacz", "Wydział produkcji",
   d(2022, 9, 1), 11000, "pracownik", E],
  ["Dąbrowski", "Łukasz", E, E, E, E, E, "3.2.1991", E, E, E, PESEL_DABROWSKI, E, E, E, E, E, E, E, E, E,
   E, "Operator dronów", "9999", E, E, "2021-03-01", E, E, E],
];
// A second sheet with a header row and another column order.
const lista = [
  ["PESEL", "Nazwisko", "Imię", "Data urodzenia"],
  [pesel("6612120011"), "Ślęzak", "Grzegorz", d(1966, 12, 12)],
  [pesel("7001010022"), "Żak", "Ewa", "01.01.1970"],
];

function sheet(data) {
  const ws = XLSX.utils.aoa_to_sheet(data, { cellDates: true, dateNF: "yyyy-mm-dd" });
  return ws;
}
const wb = XLSX.utils.book_new();
XLSX.utils.book_append_sheet(wb, sheet(rows), "Arkusz1");
XLSX.utils.book_append_sheet(wb, sheet(lista), "Lista");
XLSX.writeFile(wb, "pracownicy.xls", { bookType: "biff8" });
XLSX.writeFile(wb, "pracownicy.xlsx", { bookType: "xlsx", compression: true });

// The first sheet as a CSV file the way a Polish spreadsheet program saves it: UTF-8 with a
// byte-order mark, semicolons, dates as dd.mm.yyyy, numbers without their lost leading zeros.
const two = (n) => String(n).padStart(2, "0");
const csvCell = (v) => {
  if (v === null || v === undefined) return "";
  if (v instanceof Date) return `${two(v.getUTCDate())}.${two(v.getUTCMonth() + 1)}.${v.getUTCFullYear()}`;
  const s = String(v);
  return /[;"\n]/.test(s) ? '"' + s.replace(/"/g, '""') + '"' : s;
};
const csv = rows.map((r) => r.map(csvCell).join(";")).join("\r\n") + "\r\n";
fs.writeFileSync("pracownicy.csv", "\ufeff" + csv, "utf8");

// Broken files: the beginning of a real workbook, cut off.
const xls = fs.readFileSync("pracownicy.xls");
fs.writeFileSync("uszkodzony.xls", xls.subarray(0, 1536));
const xlsx = fs.readFileSync("pracownicy.xlsx");
fs.writeFileSync("uszkodzony.xlsx", xlsx.subarray(0, Math.floor(xlsx.length / 2)));
