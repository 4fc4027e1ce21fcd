#pragma once
// The payables' database set-up with the few titles a case needs and the payables list created.
#include <memory>
#include <string>
#include <vector>

#include "payables/U_Titulo_Pagar.h"
#include "platform/db/DBTables.h"
#include "tests/payables/PayablesDbFixture.h"

struct TituloTeste {
    int chave = 0;
    int empresa = 1;
    const char* numero = "T-1";
    const char* vencimento = "20/03/2026";
    const char* baixa = nullptr;
    const char* especie = "DUP";
    const char* origem = "D";
    const char* usuario = "NOTAS";
    double valor = 100;
    const char* aprovacao = "N";
};

class PayablesFixture : public PayablesDbFixture {
protected:
    void SetUp() override;

    // Companies 1 and 2 for NOTAS, 3 for nobody; species DUP, TIT (granted to NOTAS) and REC (not); suppliers
    // 7 (active), 8 (inactive), 9 (active, inactive entity); the Real; settings with approvals on.
    void AddReferencia();
    void AddTitulo(const TituloTeste& t);
    // The keys of the rows the record's query holds, in key order.
    std::vector<int> Chaves();
    // What the incoming-note form writes into a new title (note 55, supplier 7, company 1, "NF 55/1").
    static void Entrega(db::TQuery* q);
    // The list as the incoming-note form makes it: created, never shown.
    TF_Titulo_Pagar* NovaLista();

    TF_Titulo_Pagar* registro = nullptr;
};
