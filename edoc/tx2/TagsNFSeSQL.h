#pragma once
// The texts of the RPS (NFS-e) tag queries. Each row query answers one column per TX2 field, named as the
// field, with the dates and numbers as values (the platform writes them), and a key last. Every query takes
// ID_NOTA_FISCAL; the two RPS queries also take DADOS_IMPRESSAO.
#include <string>

namespace tagsnfse {

// The standard layout; no row for a company in "BIRIGUI" (in any case).
std::string Rps();
// The "BIRIGUI" layout.
std::string RpsBirigui();
// The receivable titles (NUMERO, VENCIMENTO, VALOR) with their count CONT.
std::string Fatura();
// The service lines of the "BIRIGUI" layout.
std::string ItensBirigui();
// The pieces of the print data: NUMERO, TOTAL, QTD, VENCIMENTO, ENDERECO; no row without
// receivable titles.
std::string DadosImpressao();

} // namespace tagsnfse
