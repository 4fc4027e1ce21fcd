#pragma once
// The slip window and the slip-service client as the managers reach them through the slips' contract,
// each call written down as one line so that a test reads what the manager asked for.
#include <map>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "slips/SlipWindow.h"

class BoletosFake {
public:
    BoletosFake();
    ~BoletosFake();
    BoletosFake(const BoletosFake&) = delete;
    BoletosFake& operator=(const BoletosFake&) = delete;

    // "Gerenciar op=1 enviar=1 linha=0 gerado=0 empresa=1 devolucao=0 apenas=1", "Duplicatas",
    // "Lote 9721,9722", "PDF 9722 GESTAO_VENDAS E-DOC", "Visualiza 9722", "Imprime a.pdf,b.pdf".
    std::vector<std::string> chamadas;
    // What carregarBoleto answers per title; none: an empty path.
    std::map<double, std::string> arquivos;
    bool resultado = true;

private:
    class Janela;
};
