#pragma once
// Demonstration document models: a contract for subcontracted CT-e (an ODF text with merge tags), a
// declaration of the paying party (an OOXML text) and a model with parameters for the print window.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Driver.h"

namespace hostdb {

inline constexpr int kDemoModeloContrato = 1;
inline constexpr int kDemoModeloDeclaracao = 2;
inline constexpr int kDemoModeloParametros = 3;

// A zip of the entries in order, the first stored as it is (an ODF package's "mimetype" must be).
std::string ZipDemoModelo(const std::vector<std::pair<std::string, std::string>>& entradas);
// An ODF text (.odt) whose paragraphs are the given lines, as a zip in memory.
std::string DemoOdt(const std::vector<std::string>& paragrafosXml);
// An OOXML text (.docx) whose paragraphs are the given lines (each line a paragraph's runs).
std::string DemoDocx(const std::vector<std::string>& paragrafosXml);

void FillDemoModelos(db::driver::Connection& c);

} // namespace hostdb
