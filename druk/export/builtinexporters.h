#pragma once
// The exports built into the engine (registered by exporters()).

namespace Ochronix::Druk {

class Exporter;

const Exporter &pdfExporter();
const Exporter &htmlExporter();
const Exporter &textExporter();
const Exporter &xlsxExporter();
const Exporter &xmlExporter();
const Exporter &rtfExporter();
const Exporter &odtExporter();
const Exporter &pngExporter();
const Exporter &jpegExporter();
const Exporter &bmpExporter();
const Exporter &tiffExporter();

} // namespace Ochronix::Druk
