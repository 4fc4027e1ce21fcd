#pragma once
// The printouts of the CT-e and trip tabs as pages: the freight letter of a subcontracted CT-e (three
// copies a letter, its notices by the CIOT registration, the void label of a copy that is not an issue) and
// the fuelling orders of a trip (two to a page); the number of a letter and the pages of a delivery receipt.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/report/Report.h"

// Series and number of the CT-e read as one number, 13 digits with leading zeros.
std::string numeroCartaFrete(const std::string& serie, const std::string& numero);

// The texts a letter's copies carry, by the CIOT registration.
struct TextosCartaFrete {
    std::vector<std::string> memo1, memo2, memo3; // the notices of the three copies
    std::string contrato;                         // the letter's title
    std::string rodoviario;                       // the line under the title
};
TextosCartaFrete textosCartaFrete(const std::string& ciot);

// What a letter prints besides its row of the letter query.
struct DadosCartaFrete {
    std::vector<std::string> motoristas; // name, licence, its validity and PIS, one line each
    std::string notas;                   // the carried notes' numbers, joined by commas
    std::string carga;                   // the cargo quantity with its unit
    bool semCabecalho = false;           // the carrier prints its letters without the issuer's header
    std::string logo;                    // the company logo of the header (JPEG), empty for none
};

// One page a letter (its three copies), the letters in the query's order from its first row; `semValor`
// shows the "Sem Valor" label on every copy. `dados` gives what each row prints besides its columns.
report::TPreparedReport prepararCartasFrete(db::TDataSet& cartas, bool semValor,
                                            const std::function<DadosCartaFrete(db::TDataSet&)>& dados);

// The fuelling orders from the query's first row, two to a page with a dividing line between them; `logo`
// (JPEG, empty for none) is the company logo of each order.
report::TPreparedReport prepararOrdensAbastecimento(db::TDataSet& ordens, const std::string& logo = "");

// Q_ComprovanteQuebra: a delivery receipt's pages of `linhas` item lines each: the page, the last page, and
// the first and last item line of the page (from 1).
struct PaginaComprovante {
    int quebra = 0;
    int quebra_final = 0;
    int inicio_selecao = 0;
    int fim_selecao = 0;
};
std::vector<PaginaComprovante> paginasComprovante(int itens, int linhas);

// What one note's delivery receipt prints: its header, item lines, receivable titles and totals.
struct DadosComprovante {
    std::string empresa, numero, serie, emissao, cliente, cnpj_cliente, pedido;
    struct Item {
        std::string codigo, descricao, unidade;
        double quantidade = 0, volumes = 0, peso = 0, valor_unitario = 0, valor_total = 0;
    };
    std::vector<Item> itens;
    struct Titulo {
        std::string numero, vencimento;
        double valor = 0;
    };
    std::vector<Titulo> titulos;
    double total = 0, peso = 0, volumes = 0;
};
// An item's value: the weight (unit "KG") or the volumes times the unit value, plus its ICMS-ST, to cents.
double valorItemComprovante(const std::string& unidade, double peso, double volumes, double valor_unitario,
                            double icms_st);
// Q_ComprovanteTotal's receipt sentence: "Recebemos de <customer> (<CNPJ>) a importância de R$ 1.234,56".
std::string textoReciboComprovante(const std::string& cliente, const std::string& cnpj, double total);
// One slaughter traceability line of the receipts' orders.
struct LinhaRastreabilidade {
    std::string especie, sequencia_abate, data_abate, produto;
    double quantidade = 0, peso = 0, valor_unitario = 0, valor_total = 0;
};
// A traceability line's value: its weight times the unit value, to cents.
double valorRastreabilidade(double peso, double valor_unitario);
// The payment receipt goes under the receipts only when the company asks for it (`parametro` 1) and no
// traceability summary follows them.
bool reciboNoComprovante(bool comRastreabilidade, int parametro);
// The receipts, `linhas` item lines a page with the payment-receipt footer at the same place on every page
// (when `recibo`), the totals on each note's last page; `via` is "1a. Via" or "2a. Via". The traceability
// lines, when there are any, follow on a page of their own, under `logo` (JPEG, empty for none).
report::TPreparedReport prepararComprovantes(const std::vector<DadosComprovante>& notas, int linhas,
                                             bool recibo, const std::string& via,
                                             const std::vector<LinhaRastreabilidade>& rastreabilidade = {},
                                             const std::string& logo = "");

// What one stub of the stub list prints.
struct DadosCanhoto {
    std::string cliente, cnpj, serie, numero, emissao, placa, romaneio, situacao, chave, empresa, agente,
        pedido, especie_cobranca, usuario;
    double total = 0;
};
// The stub list: one stub a note, in the order given.
report::TPreparedReport prepararCanhotos(const std::vector<DadosCanhoto>& canhotos);

namespace TextosImpressosCTe {
inline constexpr const char* kSemValor = "Sem Valor";
inline constexpr const char* kAtencao = "A T E N Ç Ã O";
inline constexpr const char* kNaoNegociavel = "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS";
inline constexpr const char* kRegistroCIOT = "REGISTRO NO CIOT: ";
} // namespace TextosImpressosCTe
