#pragma once
// A host database with a small set of incoming notes written for the cases, adopted as "Data_Base", with
// the scripted headless back end installed.
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

struct NotaTeste {
    int numero = 0; // NOTA_ENTRADA, also the sequence
    int empresa = 1;
    const char* situacao = "F";
    const char* origem = "M";
    int categoria = 1;
    const char* livro = "15/01/2026";   // book date
    const char* entrada = "15/01/2026"; // entry and issue date
    bool baixaDivergencia = false;
    bool devolucao = false;
    int idNfe = 0; // 0: no NF-e row
    int emitente = 1;
    const char* situacaoNfe = "A";
    bool comXml = true;
    int cartas = 0; // correction letters
    int historico = 0;
};

class NotasFixture : public HostDbFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Companies 1 "Alfa" and 2 "Beta" for NOTAS, 3 "Gama" for nobody; categories 1 (open), 2 (restricted,
    // NOTAS listed), 3 (restricted, NOTAS not listed), 4 (customer returns).
    void AddReferencia();
    void AddNota(const NotaTeste& n);
    // The note set of the search cases (see the .cpp).
    void AddNotasPadrao();
    // The access key the fixture gives an NF-e.
    static std::string Chave(int idNfe);

    std::unique_ptr<rtl::TComponent> owner_;
    db::TDatabase* database_ = nullptr;
    std::unique_ptr<vcl::THeadless> ui;
};
