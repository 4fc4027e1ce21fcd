#pragma once
// The slip command of the host (notas-host --form TF_eDocImpressaoBoleto.Geracao): the session company's
// invoiced notes with open receivables get their slips as the managers have them made after invoicing,
// and a summary names, per title, the stored slip, the queued e-mail, and the merged file.
#include <string>

// The summary shown at the end; the merged slips are opened, which the host's --pdf DIR turns into a copy
// in that folder.
std::string GerarBoletosSessao(double Empresa);
