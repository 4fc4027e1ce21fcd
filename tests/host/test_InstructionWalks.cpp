// A payment instruction of every modality each bank page offers, typed through notas-host as a tester walks
// it: from the payables list into the title form, then per instruction the paying bank, the launch form, the
// value and the fields of the sub-page the launch form shows, saved with the form's button and read back
// from the table. One host run per bank page adds all of its instructions to open titles of the demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/host/HostRun.h"

namespace {

// One walk step: a host option and its value.
struct Passo {
    // The option goes to the command line as written, while valor is first run through Substitui
    // and then quoted by Aspas. It therefore may hold blanks, quotes and placeholders such as
    // "{conta}". For "--set" and "--press" it reads "control=text", for "--click" just the
    // control's name.
    std::string opcao, valor;
};
using Passos = std::vector<Passo>;

// A stored column and how it reads as text ("" for null; dates as dd/mm/yyyy).
struct Lido {
    // The column name is spliced into the SELECT that reads the row back, so it has to be a column
    // of TITULO_PAGAR_MODALIDADE. A name starting with DATA_ is wrapped in TO_CHAR there. The
    // value may hold the same placeholders as a step and is compared as exact text, so "018" and
    // "18" differ.
    std::string coluna, valor;
};
using Lidos = std::vector<Lido>;

// Rows are written as positional initialisers, so the order of these members is part of how the
// tables below are read. A row that sets novoTitulo has to spell out an empty mensagens before it.
struct Linha {
    // Compared as text with MODALIDADE_PAGAMENTO, so leading zeros count: "01" on most pages,
    // "071" on Citibank, letters such as "TED" on Safra.
    std::string modalidade; // the code stored
    std::string forma;      // the launch form as its combo offers it (a database list: its code)
    Passos passos;          // typed on the sub-page the launch form shows
    // An entry here replaces the default expectation for the same column. A bill row uses this to
    // expect its own value instead of 1.
    Lidos lidos;            // besides the bank, the code and the value of 1
    // The messages of the page's rows are joined in row order and compared with everything the run
    // showed, so a message that is not listed fails the test as surely as one that is missing.
    std::vector<std::string> mensagens = {}; // shown on the way, in order ("[mtKind] text")
    // Goes on the next title: the title form closed, the next one opened. A value the page does not let the
    // user type is the title's whole, so each such instruction has a title of its own.
    bool novoTitulo = false;
};

// One value of the test parameter, and so one host run. The rows share the run, which means a step
// that goes wrong in an early row can disturb the rows after it.
struct PaginaBanco {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits, without blanks. The two Bradesco pages share bank 237 and are told apart here.
    std::string nome;
    // Used three ways: as the key of the BANCO row whose layout is set, as the text typed for the
    // paying bank, and as the expected CODIGO_BANCO_MODALIDADE. It is stored without padding, so
    // Banrisul is 41 and not 041.
    int banco;
    std::string leiaute; // LEIAUTE_PAGFOR of the paying bank
    std::string valor;   // the page's value edit
    std::string combo;   // its launch-form combo
    // The order is the order of typing, and the check pairs the n-th saved instruction with the
    // n-th row. A row without novoTitulo stays on the title of the row before it, so the rows that
    // need a title to themselves are placed last.
    std::vector<Linha> linhas;
};

// Builds the text "control=value" and leaves it unquoted. Quoting here would be wrong, because the
// walk still has to replace placeholders inside the value.
Passo Set(const std::string& controle, const std::string& valor) {
    return {"--set", controle + "=" + valor};
}
// A key press is a step of its own because setting a text does not stand for leaving the field:
// the rows that rely on a lookup or a bar code being taken in follow the Set with a Tab or an
// Enter.
Passo Press(const std::string& controle, const std::string& tecla) {
    return {"--press", controle + "=" + tecla};
}
// Joins the parts in the order given, which is the order they are typed. Taking an
// initializer_list lets a row mix a ready-made sequence with a braced one, as in
// Junta({Tributo(...), {Set(...)}}).
Passos Junta(std::initializer_list<Passos> partes) {
    Passos r;
    for (const Passos& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Digits without punctuation, because the same text is typed and then expected back unchanged,
// both as the contributor of a tax and as a PIX key.
constexpr const char* kCnpj = "11222333000181";

// A slip of `banco` for the title's value, written "{boleto:NNN}" in a step and replaced by the walk.
std::string Boleto(const std::string& banco) {
    // The slip cannot be built here: its digits depend on the value of the title, which is known
    // after the database has been queried. For bank 341 the result is "{boleto:341}", which
    // Substitui expands later.
    return "{boleto:" + banco + "}";
}

// The left side is taken by value, so a shared list is not altered when a row adds to it. Order
// matters if a column appears twice: the test lets the later entry win, as the Santander bill row
// could rely on when it extends ContaLida.
Lidos operator+(Lidos a, const Lidos& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The slip sub-page: the slip's bank left with Tab (its default bar-code type), the bar code cut with Enter.
Passos Titulo(const std::string& editBanco, const std::string& editCodigo, const std::string& banco) {
    // The bank is entered and left before the bar code is typed, and Enter comes last because it
    // is what makes the page take the code apart. The same bank goes into the code, so the two
    // fields agree.
    return {Set(editBanco, banco), Press(editBanco, "Tab"), Set(editCodigo, Boleto(banco)),
            Press(editCodigo, "Enter")};
}
Lidos TituloLido(const std::string& banco) {
    // The document's value is the title's whole value, since the slip is issued for it, even
    // though the instruction itself is saved with a value of 1. The currency 9 is the fourth digit
    // that CodigoBoleto writes.
    return {{"CODIGO_BANCO_FORNECEDOR", banco}, {"VALOR_DOCUMENTO", "{valor}"}, {"MOEDA", "9"}};
}
// The pages that keep the slip's whole code as well.
Lidos TituloComCodigo(const std::string& banco) {
    // The placeholder is the one Titulo typed. Both are expanded with the same title, so the
    // expected code is digit for digit the code entered.
    return TituloLido(banco) + Lidos{{"CODIGO_BARRA_BOLETO", Boleto(banco)}};
}

// A bill on a contributions-and-taxes sub-page ("{conta}" in a step, "{linha}" its typed line of four
// blocks, "{conta.valor}" its value): the bar code and the two dates; its value becomes the instruction's.
// It is of 66,78, or of the title's value (all of it) on a row that goes on a title of its own.
Passos Conta(const std::string& codigo, const std::string& vencimento, const std::string& pagamento) {
    // Tab leaves the bar code before the dates are filled in. The dates are typed as eight digits
    // without separators: "20032027" is read back by ContaLida as "20/03/2027".
    return {Set(codigo, "{conta}"), Press(codigo, "Tab"), Set(vencimento, "20032027"),
            Set(pagamento, "19032027")};
}
// The typed line is expected although the walk enters just the bar code, so the page has to derive
// the four blocks and their digits itself. The VALOR entry displaces the default expectation of 1,
// because the bill's value takes over the one typed before it.
Lidos ContaLida() {
    return {{"CODIGO_BARRA_BOLETO", "{conta}"},
            {"DATA_VENCIMENTO_BOLETO", "20/03/2027"},
            {"DATA_PAGAMENTO_BOLETO", "19/03/2027"},
            {"LINHA_DIGITAVEL_BOLETO", "{linha}"},
            {"VALOR", "{conta.valor}"}};
}

// A tax sub-page whose edits end in the bank's suffix: revenue code, contributor and period.
Passos Tributo(const std::string& s, const std::string& periodo, const std::string& exercicio = "") {
    // The last argument replaces the whole name of the period's edit, not its suffix.
    // Tributo("BB", "012027") fills dbeExercicioBB, while Tributo("Sicredi", "012027",
    // "EdtExercicioSicredi") fills EdtExercicioSicredi. The other two edits follow the suffix in
    // both cases.
    return {Set("dbeCodReceita" + s, "0220"), Set("dbeIdContribuinte" + s, kCnpj),
            Set(exercicio.empty() ? "dbeExercicio" + s : exercicio, periodo)};
}
// The period is expected exactly as typed, so the caller passes the same text to both functions: a
// full date such as "31012027", a month and year such as "012027", or the year-first forms of the
// Unibanco page.
Lidos TributoLido(const std::string& periodo) {
    return {{"CODIGO_RECEITA_TRIBUTO", "0220"}, {"ID_CONTRIBUINTE", kCnpj}, {"EXERCICIO", periodo}};
}

// A vehicle tax: registry number, state and plate.
Passos Ipva(const std::string& s) {
    // The state and the plate are typed in lower case on purpose of the check: IpvaLido expects
    // "SP" and "ABC1D23", so the row also proves that the page turns them into capitals.
    return {Set("dbeRenavam" + s, "00123456789"), Set("dbeUf" + s, "sp"), Set("dbePlaca" + s, "abc1d23")};
}
// The registry number keeps its two leading zeros, which would be lost if it went through a
// numeric field on the way.
Lidos IpvaLido() {
    return {{"RENAVAM", "00123456789"}, {"UNIDADE_FEDERATIVA", "SP"}, {"PLACA", "ABC1D23"}};
}

// Builds the parameter of the test, one entry per bank page. An empty list of steps means the
// sub-page is left with its defaults; an empty list of columns still leaves the bank, the code and
// the value to be checked. Adding a modality is a matter of adding a row here, in the position
// where it is to be typed.
std::vector<PaginaBanco> Paginas() {
    std::vector<PaginaBanco> v;
    // An expected "" asks for a null column: the cheque and payment-order rows check that no
    // supplier account was stored. The DARF Simples row types no revenue code and still expects
    // "6106", so that code has to come from the page. Row "11" here uses a bank slip, not a bill
    // as on the Santander page.
    v.push_back(
        {"BancoDoBrasil",
         1,
         "CNAB 240",
         "dbeValorBB",
         "dbFormaLancamento",
         {{"01",
           "Crédito em Conta Corrente",
           {},
           {{"CODIGO_BANCO_FORNECEDOR", "1"}, {"FINALIDADE_DOC", "20"}}},
          {"02", "Crédito Administrativo", {}, {{"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"03",
           "DOC/TED - Documento de Crédito",
           {Set("rgCamaraCompensacaoBB", "TED")},
           {{"CODIGO_COMPENSACAO", "018"}}},
          {"04", "Cartão Salário", {}, {{"FINALIDADE_DOC", "30"}}},
          {"05", "Crédito em Conta Poupança", {}, {{"FINALIDADE_DOC", "20"}}},
          {"10", "OP à disposição", {}, {{"CODIGO_BANCO_FORNECEDOR", ""}, {"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"30", "Liquidação de Títulos do próprio Banco", Titulo("dbtCodBancoFornBB", "edtCodBarBB", "1"),
           TituloLido("1") + Lidos{{"FINALIDADE_DOC", "98"}}},
          {"31", "Pagamento de Títulos de outros Bancos", Titulo("dbtCodBancoFornBB", "edtCodBarBB", "341"),
           TituloLido("341")},
          {"11", "Pagamento de Contas e Tributos com Código de Barras",
           Titulo("dbtCodBancoFornBB", "edtCodBarBB", "1"),
           TituloLido("1") + Lidos{{"FINALIDADE_DOC", "98"}, {"PAGAMENTO_FGTS", "0"}}},
          {"16", "Tributo - DARF Normal", Tributo("BB", "31012027"), TributoLido("31012027")},
          {"17", "Tributo - GPS (Guia da Previdência Social)", Tributo("BB", "012027"),
           TributoLido("012027")},
          {"18",
           "Tributo - DARF Simples",
           {Set("dbeIdContribuinteBB", kCnpj), Set("dbeReceitaBrutaBB", "90000")},
           {{"CODIGO_RECEITA_TRIBUTO", "6106"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", "90000"}}},
          {"21", "Tributo - DARJ", Junta({Tributo("BB", "012027"), {Set("dbeIeTributoBB", "11004249")}}),
           TributoLido("012027") + Lidos{{"INSCRICAO_ESTADUAL", "11004249"}}},
          {"22", "Tributo - GARE-SP ICMS",
           Junta({Tributo("BB", "012027"), {Set("dbeIeTributoBB", "110042490114")}}),
           TributoLido("012027") + Lidos{{"INSCRICAO_ESTADUAL", "110042490114"}}},
          {"23", "Tributo - GARE-SP DR", Tributo("BB", "012027"), TributoLido("012027")},
          {"24", "Tributo - GARE-SP ITCMD", Junta({Tributo("BB", "012027"), {Set("dbeDividaAtivaBB", "55")}}),
           TributoLido("012027") + Lidos{{"CODIGO_DIVIDA_ATIVA", "55"}}}}});
    // The first row is the one in these tables that expects a message. The last row takes a title
    // of its own, so its bill is built for the title's whole value and no value is typed; VALOR
    // and VALOR_DOCUMENTO must then both equal that value.
    v.push_back(
        {"Santander",
         33,
         "CNAB 240",
         "dbeValorSantander",
         "dbFormaLancamentoSantander",
         {{"01",
           "Crédito em Conta Corrente",
           {},
           {{"CODIGO_BANCO_FORNECEDOR", "33"}, {"CODIGO_COMPENSACAO", "000"}},
           {"[mtInformation] Atenção !"}},
          {"03",
           "Transferências para outros bancos (DOC, TED CIP e TED STR)",
           {Set("rgCamaraCompensacaoSantander", "TED STR")},
           {{"CODIGO_COMPENSACAO", "810"}}},
          {"05", "Crédito em Conta Poupança", {}, {{"FINALIDADE_DOC", "20"}}},
          {"10", "Ordem de Pagamento/Recibo", {}, {{"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"16", "Tributo - DARF Normal",
           Junta({Tributo("Santander", "31012027"), {Set("dbeReferenciaTributoSantander", "778899")}}),
           TributoLido("31012027") + Lidos{{"NUMERO_REFERENCIA_TRIBUTO", "778899"}}},
          {"17", "Tributo - GPS (Guia da Previdência Social)", Tributo("Santander", "012027"),
           TributoLido("012027")},
          {"18", "Tributo - DARF Simples",
           Junta({Tributo("Santander", "31012027"), {Set("dbeReceitaBrutaSantander", "90000")}}),
           TributoLido("31012027") + Lidos{{"VALOR_RECEITA_BRUTA_ACUMULADA", "90000"}}},
          {"20", "Caixa \"Autenticação\"", {}, {{"DESCRICAO_MODALIDADE", "Caixa \"Autenticação\""}}},
          {"22", "Tributo - GARE SP ICMS",
           Junta({Tributo("Santander", "012027"), {Set("dbeIeTributoSantander", "110042490114")}}),
           TributoLido("012027") + Lidos{{"INSCRICAO_ESTADUAL", "110042490114"}}},
          {"23", "Tributo - GARE SP DR", Tributo("Santander", "012027"), TributoLido("012027")},
          {"24", "Tributo - GARE SP ITCMD",
           Junta({Tributo("Santander", "012027"), {Set("dbeDividaAtivaSantander", "55")}}),
           TributoLido("012027") + Lidos{{"CODIGO_DIVIDA_ATIVA", "55"}}},
          {"25", "Tributo - IPVA SP, RS e MG",
           Junta({Ipva("Santander"), {Set("dbeNovoRenavamSantander", "12345678901")}}),
           IpvaLido() + Lidos{{"NOVO_RENAVAM", "12345678901"}}},
          {"26", "Tributo - LICENCIAMENTO SP, RS e MG", Ipva("Santander"), IpvaLido()},
          {"27", "Tributo - DPVAT SP, RS e MG", Ipva("Santander"), IpvaLido()},
          {"30", "Liquidação de Títulos do Próprio Banco",
           Titulo("dbtCodBancoFornSantander", "edtCodBarSantander", "33"), TituloComCodigo("33")},
          {"31", "Liquidação de Títulos outros Bancos",
           Titulo("dbtCodBancoFornSantander", "edtCodBarSantander", "341"), TituloComCodigo("341")},
          {"35", "Ordem de Crédito por Teleprocessamento - OCT", {}, {}},
          // Its slip value must be the title's (the bill's value becomes the document's too).
          {"11",
           "Pagamento de Contas e Tributos com Código de Barras",
           Conta("edtCodBarraSantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
                 "edtDataPagamentoSantanderCtaTri"),
           ContaLida() + Lidos{{"VALOR_DOCUMENTO", "{conta.valor}"}, {"FINALIDADE_DOC", "98"}},
           {},
           true}}});
    // The two PIX forms fill different controls: true gives a typed key with its kind, false the
    // text of a QR code. The QR row in turn expects an empty TIPO_CHAVE, although the supplier has
    // a telephone key on file, so that key must not slip into it.
    const auto pixItau = [](bool chave) {
        return chave ? Passos{Set("cxTipoChave", "CPF/CNPJ"), Set("memoChave", kCnpj)}
                     : Passos{Set("memoQRCode", "00020126580014br.gov.bcb.pix")};
    };
    // Payment code 2100 is typed and left with Tab, and what is checked is
    // ID_PARAMETRO_PAGAMENTO_INSS, the key of the record found for it. The vehicle tax row
    // likewise checks the number behind a radio caption: "Parcela Única com Desconto" is stored as
    // 1.
    v.push_back(
        {"Itau",
         341,
         "CNAB 240",
         "dbeValorItau",
         "dbFormaLancamentoItau",
         {{"01", "CRÉDITO EM CONTA CORRENTE NO ITAÚ", {}, {{"FINALIDADE_DOC", "20"}}},
          {"02", "CHEQUE PAGAMENTO/ADMINISTRATIVO", {}, {{"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"03", "DOC \"C\"", {Set("rgTipoServicoItau", "Dividendos")}, {{"FINALIDADE_DOC", "10"}}},
          {"05", "CRÉDITO EM CONTA POUPANÇA NO ITAÚ", {}, {}},
          {"06", "CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", {}, {}},
          {"07", "DOC \"D\"", {}, {{"DESCRICAO_MODALIDADE", "DOC \"D\""}}},
          {"10", "ORDEM DE PAGAMENTO À DISPOSIÇÃO", {}, {{"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"13", "PAGAMENTO DE CONCESSIONÁRIAS", Titulo("dbtCodBancoFornItau", "edtCodBarItau", "1"),
           TituloComCodigo("1")},
          {"16", "DARF NORMAL",
           Junta({Tributo("Itau", "31012027"),
                  {Set("dbtCodigoPagamentoItau", "2100"), Press("dbtCodigoPagamentoItau", "Tab"),
                   Set("dbeNumReferenciaItau", "778899")}}),
           TributoLido("31012027") +
               Lidos{{"ID_PARAMETRO_PAGAMENTO_INSS", "1"}, {"NUMERO_REFERENCIA_TRIBUTO", "778899"}}},
          {"17", "GPS - GUIA DA PREVIDÊNCIA SOCIAL", Tributo("Itau", "012027"), TributoLido("012027")},
          {"18", "DARF SIMPLES", Junta({Tributo("Itau", "31012027"), {Set("dbeReceitaBrutaItau", "90000")}}),
           TributoLido("31012027") + Lidos{{"VALOR_RECEITA_BRUTA_ACUMULADA", "90000"}}},
          {"19", "IPTU", Titulo("dbtCodBancoFornItau", "edtCodBarItau", "1"), TituloComCodigo("1")},
          {"22", "GARE - SP ICMS",
           Junta({Tributo("Itau", "012027"),
                  {Set("dbeIeTributoItau", "110042490114"), Set("dbeHonorarioItau", "25")}}),
           TributoLido("012027") + Lidos{{"INSCRICAO_ESTADUAL", "110042490114"}, {"VALOR_HONORARIO", "25"}}},
          {"25", "IPVA", Junta({Ipva("Itau"), {Set("rgParcelaIpvaItau", "Parcela Única com Desconto")}}),
           IpvaLido() + Lidos{{"NUMERO_PARCELA_NOTIFICACAO", "1"}}},
          {"27", "DPVAT", Ipva("Itau"), IpvaLido()},
          {"28", "GR-PR - COM CÓDIGO DE BARRAS", Titulo("dbtCodBancoFornItau", "edtCodBarItau", "1"),
           TituloComCodigo("1")},
          {"30", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ",
           Titulo("dbtCodBancoFornItau", "edtCodBarItau", "341"), TituloComCodigo("341")},
          {"31", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS",
           Titulo("dbtCodBancoFornItau", "edtCodBarItau", "1"), TituloComCodigo("1")},
          {"41", "TED - OUTRO TITULAR", {}, {}},
          {"43", "TED - MESMO TITULAR", {}, {}},
          {"60", "CARTÃO SALÁRIO", {Set("rgTipoServicoItau", "Salários")}, {{"FINALIDADE_DOC", "30"}}},
          {"45",
           "PIX TRANSFERÊNCIA",
           pixItau(true),
           {{"TIPO_CHAVE", "03"},
            {"CHAVE_PIX", kCnpj},
            {"FINALIDADE_DOC", "20"},
            {"CODIGO_BANCO_FORNECEDOR", ""}}},
          {"47",
           "PIX QR-CODE",
           pixItau(false),
           {{"PIX_QRCODE", "00020126580014br.gov.bcb.pix"}, {"TIPO_CHAVE", ""}, {"FINALIDADE_DOC", "20"}}}}});
    // Fixes the suffix for this page; the period remains to be chosen, as DARF takes a full date
    // and GPS and ICMS a month and year.
    const auto tributoBradesco = [](const std::string& periodo) { return Tributo("Bradesco", periodo); };
    // Shared by the own-bank slip row and the IPTU row. It holds the placeholder and not a
    // finished code, so it can be built before any title is known.
    const Passos slipBradesco = Titulo("dbtCodBancoFornBradesco", "edtCodBarBradesco", "237");
    // All 33 rows go on one title, and their values have to fit in it: 32 rows of 1 and a bill of
    // 66.78 add up to 98.78, well under the 1000 that the title query demands. The bill row does
    // not set novoTitulo, so its bill is the fixed one.
    v.push_back(
        {"BradescoCnab240",
         237,
         "CNAB 240",
         "dbeValorBradesco",
         "DBCBFormaLancamentoBradesco",
         {{"99", "Cadastro de favorecidos", {}, {}},
          {"04", "Cartão Salário", {}, {{"FINALIDADE_DOC", "01"}}},
          {"02", "Cheque Pagamento / Administrativo", {}, {{"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"01",
           "Crédito em Conta Corrente",
           {Set("rgTipoServicoBradesco", "Pagamento a Fornecedores")},
           {{"FINALIDADE_DOC", "07"},
            {"DESCRICAO_MODALIDADE", "Crédito em Conta Corrente\\t"}}}, // the closing tab, as rows print it
          {"05", "Crédito em Conta Poupança", {}, {}},
          {"50", "Débito em Conta Corrente", {}, {}},
          {"71", "Depósito Judicial em Conta Corrente", {}, {}},
          {"72", "Depósito Judicial em Poupança", {}, {}},
          {"03", "DOC/TED", {}, {}},
          {"40", "Extrato de Conta Corrente", {}, {}},
          {"73", "Extrato de Conta Investimento", {}, {}},
          {"70", "Extrato para Gestão de Caixa", {}, {}},
          {"30", "Liquidação de Títulos do Próprio Banco", slipBradesco, TituloLido("237")},
          {"10", "OP à Disposição", {}, {}},
          {"20", "Pagamento com Autenticação", {}, {}},
          {"11", "Pagamento de Contas e Tributos com Código de Barras",
           Conta("edtCodBarraBradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra",
                 "edtDataPagamentoBradescoCtaTri"),
           ContaLida()},
          {"31", "Pagamento de Títulos de Outros Bancos",
           Titulo("dbtCodBancoFornBradesco", "edtCodBarBradesco", "341"), TituloLido("341")},
          {"47",
           "Pix QR-CODE",
           {Set("DBM_pix_qrcode", "00020126580014br.gov.bcb.pix"),
            Set("rgTipoContaPixBradesco", "Conta Pagamento")},
           {{"PIX_QRCODE", "00020126580014br.gov.bcb.pix"}, {"TIPO_CONTA", "02"}, {"FINALIDADE_DOC", "01"}}},
          {"45",
           "Pix Transferência",
           {Set("cxDBRG_tipo_chave_pix", "CPF/CNPJ"), Set("rgTipoContaPixBradesco", "Conta Corrente"),
            Set("DBM_chave_pix", kCnpj)},
           {{"TIPO_CHAVE", "03"},
            {"CHAVE_PIX", kCnpj},
            {"TIPO_CONTA", "01"},
            {"CODIGO_BANCO_FORNECEDOR", ""}}},
          {"43", "TED - Mesma Titularidade", {}, {}},
          {"41", "TED - Outra Titularidade", {}, {}},
          {"44", "TED para Transferência de Conta Investimento", {}, {}},
          {"16", "Tributo - DARF Normal",
           Junta({tributoBradesco("31012027"),
                  {Set("dbtCodigoPagamentoBradesco", "2100"), Press("dbtCodigoPagamentoBradesco", "Tab")}}),
           TributoLido("31012027") + Lidos{{"ID_PARAMETRO_PAGAMENTO_INSS", "1"}}},
          {"18", "Tributo - DARF Simples",
           Junta({tributoBradesco("31012027"), {Set("dbeReceitaBrutaBradesco", "90000")}}),
           TributoLido("31012027") + Lidos{{"VALOR_RECEITA_BRUTA_ACUMULADA", "90000"}}},
          {"21", "Tributo - DARJ", {}, {}},
          {"27", "Tributo - DPVAT", Ipva("Bradesco"), IpvaLido()},
          {"23", "Tributo - GARE-SP DR", {}, {}},
          {"22", "Tributo - GARE-SP ICMS",
           Junta({tributoBradesco("012027"), {Set("dbeIeTributoBradesco", "110042490114")}}),
           TributoLido("012027") + Lidos{{"INSCRICAO_ESTADUAL", "110042490114"}}},
          {"24", "Tributo - GARE-SP ITCMD", {}, {}},
          {"17", "Tributo - GPS (Guia da Previdência Social)", tributoBradesco("012027"),
           TributoLido("012027")},
          {"19", "Tributo - IPTU - Prefeituras", slipBradesco, TituloLido("237")},
          {"25", "Tributo - IPVA",
           Junta({Ipva("Bradesco"), {Set("rgParcelaIpvaBradesco", "Pagamento de DPVAT")}}),
           IpvaLido() + Lidos{{"NUMERO_PARCELA_NOTIFICACAO", "0"}}},
          {"26", "Tributo - Licenciamento", {}, {}}}});
    // The same slip serves the bills row and the own-bank row of this page; what tells them apart
    // in the table is the code stored and, for the first, the purpose 98.
    const Passos slipReal = Titulo("dbtCodBancoFornReal", "edtCodBarReal", "356");
    // The radio captions do not map to their own numbers here: "Parcela Nº 1" is stored as 3, and
    // the DPVAT row expects 5 without choosing anything. The DARF Normal row uses
    // dbeReferenciaTributo, which lacks the suffix of the other edits, so it cannot be derived
    // from "Real".
    v.push_back(
        {"BancoReal",
         356,
         "CNAB 240",
         "dbeValorReal",
         "dbFormaLancamentoReal",
         {{"01", "Crédito em Conta Corrente", {}, {{"CODIGO_BANCO_FORNECEDOR", "356"}}},
          {"02", "Cheque Pagamento / Administrativo", {}, {{"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"03", "DOC / TED", {Set("rgCamaraCompensacaoReal", "DOC")}, {{"CODIGO_COMPENSACAO", "700"}}},
          {"10",
           "Recibo (OP à Disposição)",
           {},
           {{"CODIGO_BANCO_FORNECEDOR", "356"}, {"CONTA_CORRENTE_FORNECEDOR", ""}}},
          {"11", "Pagamento de Contas e Tributos com Código de Barras", slipReal,
           TituloLido("356") + Lidos{{"FINALIDADE_DOC", "98"}}},
          {"16", "Tributo - DARF Normal",
           Junta({Tributo("Real", "31012027"), {Set("dbeReferenciaTributo", "778899")}}),
           TributoLido("31012027") +
               Lidos{{"NUMERO_REFERENCIA_TRIBUTO", "778899"}, {"FINALIDADE_DOC", "22"}}},
          {"17", "Tributo - GPS (Guia da Previdência Social)", Tributo("Real", "012027"),
           TributoLido("012027")},
          {"18",
           "Tributo - DARF Simples",
           {Set("dbeIdContribuinteReal", kCnpj), Set("dbeExercicioReal", "31012027")},
           {{"CODIGO_RECEITA_TRIBUTO", "6106"}, {"ID_CONTRIBUINTE", kCnpj}}},
          {"20", "Pagamento com Autenticação", {}, {}},
          {"22", "Tributo - GARE SP ICMS",
           Junta({Tributo("Real", "012027"), {Set("dbeIeTributoReal", "110042490114")}}),
           TributoLido("012027") + Lidos{{"INSCRICAO_ESTADUAL", "110042490114"}}},
          {"23", "Tributo - GARE SP DR", Tributo("Real", "012027"), TributoLido("012027")},
          {"24", "Tributo - GARE SP ITCMD", Tributo("Real", "012027"), TributoLido("012027")},
          {"25", "Tributo - IPVA SP", Junta({Ipva("Real"), {Set("rgParcelaIpvaReal", "Parcela Nº 1")}}),
           IpvaLido() + Lidos{{"NUMERO_PARCELA_NOTIFICACAO", "3"}}},
          {"26", "Tributo - Licenciamento SP", Ipva("Real"), IpvaLido() + Lidos{{"FINALIDADE_DOC", "22"}}},
          {"27", "Tributo - DPVAT SP", Ipva("Real"), IpvaLido() + Lidos{{"NUMERO_PARCELA_NOTIFICACAO", "5"}}},
          {"30", "Liquidação de Títulos do Próprio Banco", slipReal, TituloLido("356")},
          {"31", "Pagamento de Títulos de Outros Bancos",
           Titulo("dbtCodBancoFornReal", "edtCodBarReal", "341"), TituloLido("341")},
          {"41", "TED - Outra Titularidade", {}, {}},
          {"43", "TED - Mesma Titularidade", {}, {}}}});
    // HSBC's own-bank modalities want the receiving account at HSBC.
    const Passos contaHsbc = {Set("DBEdit6", "399"), Press("DBEdit6", "Tab")};
    // Five rows begin with contaHsbc, and rows that add to it do so after the Tab, once the
    // receiving bank has been taken in. The slip rows enter their bank through DBEdit13 instead,
    // the DOC row enters none.
    v.push_back(
        {"HSBC",
         399,
         "CNAB 240",
         "DBEdit3",
         "DBComboBox2",
         {{"01",
           "Crédito Conta Corrente",
           Junta({contaHsbc, {Set("AdrockDBRadioGroup12", "Pagamento de Fornecedores")}}),
           {{"CODIGO_BANCO_FORNECEDOR", "399"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "20"}}},
          {"02", "Crédito Administrativo", contaHsbc, {{"CODIGO_BANCO_FORNECEDOR", "399"}}},
          {"03",
           "DOC - Documento de Crédito",
           {Set("rgCamaraCompensacaoHSBC", "TED")},
           {{"CODIGO_COMPENSACAO", "018"}}},
          {"05", "Crédito em Conta Poupança", contaHsbc, {{"TIPO_CONTA", "2"}}},
          {"07", "Emissão de Cheque Salário", contaHsbc, {}},
          {"34",
           "Arrecadação de Tributos Federais",
           Junta({contaHsbc, {Set("DBEdit11", "2100"), Press("DBEdit11", "Tab")}}),
           {{"FINALIDADE_DOC", "95"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "1"}}},
          {"30", "Liquidação de Títulos em Carteira de Cobrança no HSBC",
           Titulo("DBEdit13", "edtCodBarHSBC", "399"), TituloLido("399") + Lidos{{"FINALIDADE_DOC", "1"}}},
          {"31", "Liquidação de Títulos em Carteira em outros Bancos",
           Titulo("DBEdit13", "edtCodBarHSBC", "341"), TituloLido("341")}}});
    // Periods are typed year first on this page: "20270131" for the DARF rows and "202701" for
    // GPS. Codes also differ from the other pages: TED is stored here as compensation 7, where
    // most of them expect 018.
    v.push_back(
        {"Unibanco",
         409,
         "CNAB 240",
         "dbeValorUnb",
         "dbFormaLancamentoUnb",
         {{"01",
           "Crédito em Conta Corrente de Outros Bancos (DOC / TED)",
           {Set("rgCamaraCompensacaoUnb", "TED")},
           {{"FINALIDADE_DOC", "2"}, {"CODIGO_COMPENSACAO", "7"}}},
          {"02", "Crédito em Conta Corrente do Unibanco", {}, {{"CODIGO_BANCO_FORNECEDOR", "409"}}},
          {"03",
           "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial",
           {},
           {{"CODIGO_BANCO_FORNECEDOR", "409"}, {"FINALIDADE_DOC", ""}}},
          {"04", "Ordem Pagamento/Cheque Administrativo", {}, {{"FINALIDADE_DOC", "7"}}},
          {"30", "Liquidação de Títulos do Próprio Banco",
           Titulo("dbtCodBancoFornUnb", "edtCodBarUnb", "409"), TituloLido("409")},
          {"31", "Pagamento de Títulos de Outros Bancos", Titulo("dbtCodBancoFornUnb", "edtCodBarUnb", "341"),
           TituloLido("341") + Lidos{{"FINALIDADE_DOC", "9"}}},
          {"05",
           "Tributo - DARF Simples",
           {Set("dbeIdContribuinteUnb", kCnpj), Set("dbeExercicioUnb", "20270131")},
           {{"CODIGO_RECEITA_TRIBUTO", "6106"}, {"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"}}},
          {"06", "Tributo - DARF Normal", Tributo("Unb", "20270131"), TributoLido("20270131")},
          {"07", "Tributo - GPS (Guia da Previdência Social)",
           Junta({Tributo("Unb", "202701"), {Set("dbeTipoDocUnb", "3")}}),
           TributoLido("202701") + Lidos{{"TIPO_DOCUMENTO", "3"}}}}});
    // The branch is checked from both sides: row 073 types "010", leaves the field and expects it
    // stored with its zero, while row 071 types nothing and expects null.
    v.push_back({"Citibank",
                 745,
                 "CNAB 240",
                 "dbeValorCtb",
                 "dbFormaLancamentoCtb",
                 {{"071", "DOC COMPE", {}, {{"CODIGO_FILIAL", ""}}},
                  {"072", "Transf. de fundos de uma conta Citibank para outra conta Citibank", {}, {}},
                  {"073",
                   "Cheque administrativo",
                   {Set("dbeFilialCitiBank", "010"), Press("dbeFilialCitiBank", "Tab")},
                   {{"CODIGO_FILIAL", "010"}}},
                  {"081", "Pagamento de título bancário (Ficha de Compensação)",
                   Titulo("dbtCodBancoFornCtb", "edtCodBarCtb", "341"), TituloLido("341")},
                  {"083", "TED (novo)", {}, {}}}});
    // The same bank number as BradescoCnab240, told apart by the MULTIPAG layout that the test
    // writes to the bank before the run. Five rows share the first title and the last three take
    // one each, so this page needs four open titles.
    v.push_back({"BradescoPagFor",
                 237,
                 "MULTIPAG",
                 "DBEdit1",
                 "DBComboBox1",
                 {{"01",
                   "Crédito Conta Corrente",
                   {Set("AdrockRadioGroup5", "04 - Duplicata")},
                   {{"TIPO_DOCUMENTO", "04"}}},
                  {"03",
                   "DOC - Documento Ordem de Crédito",
                   {Set("AdrockRadioGroup2", "D (Mesma Titularidade)"),
                    Set("AdrockRadioGroup4", "DOC para Depósito Judicial")},
                   {{"CAMPO_LIVRE", "D"}}},
                  {"05", "Crédito Conta Corrente Real Time", {Set("AdrockDBDateTimeEdit1", "0830")}, {}},
                  {"08",
                   "TED STR",
                   {Set("AdrockRadioGroup2", "C (Outra Titularidade)"),
                    Set("AdrockRadioGroup3", "Pagamento de Salários")},
                   {{"CAMPO_LIVRE", "C"}, {"FINALIDADE_DOC", "6"}}},
                  {"30",
                   "Rastreamento de Titulo (DDA)",
                   {Set("dbeRastreamentoDDA", "DDA0001")},
                   {{"CODIGO_RASTREAMENTO", "DDA0001"}}},
                  // These lock the value: each pays a title whole.
                  {"02",
                   "Cheque OP - Ordem Pagamento",
                   {Set("Edit1", "Entregar ao portador")},
                   {{"INSTRUCAO", "Entregar ao portador"}},
                   {},
                   true},
                  {"07", "TED CIP", {}, {{"CAMPO_LIVRE", "C"}}, {}, true},
                  {"31",
                   "Título de Terceiro (Boleto Bancário)",
                   Titulo("edBanco", "ed_Codigo_Barra", "341"),
                   TituloLido("341"),
                   {},
                   true}}});
    // The database-list banks: the launch form chosen by its code.
    v.push_back(
        {"Sicredi",
         748,
         "CNAB 240",
         "dbeValorSicredi",
         "LkCSicrediModalidade",
         {{"01", "01", {}, {{"FINALIDADE_DOC", "20"}, {"FINALIDADE_TED", "5"}, {"COMP_TIPO_SERVICO", "01"}}},
          {"03", "03", {}, {{"CODIGO_COMPENSACAO", "700"}}},
          {"05", "05", {}, {}},
          {"10", "10", {}, {}},
          {"11", "11",
           Conta("EdtCodBarraSicrediCtaTriComCodigoBarra", "EdtDataVencimentoSicrediCtaTriComCodigoBarra",
                 "edtDataPagamentoSicrediCtaTri"),
           ContaLida()},
          {"16", "16", Tributo("Sicredi", "31012027", "EdtExercicioSicredi"), TributoLido("31012027")},
          {"17", "17", Tributo("Sicredi", "012027", "EdtExercicioSicredi"), TributoLido("012027")},
          {"18", "18", Tributo("Sicredi", "31012027", "EdtExercicioSicredi"), TributoLido("31012027")},
          {"30", "30", Titulo("DBEdt_CodBancoFornSicredi", "Edt_CodBarraSicredi", "748"),
           TituloLido("748") + Lidos{{"FINALIDADE_DOC", "20"}}},
          {"31", "31", Titulo("DBEdt_CodBancoFornSicredi", "Edt_CodBarraSicredi", "341"), TituloLido("341")},
          {"41", "41", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"43", "43", {}, {}}}});
    // The first two texts of a row are equal because the list is searched by the very code that is
    // stored. Rows 03, 41 and 43 type nothing and expect a compensation code, so choosing the
    // launch form has to set 700 or 018 by itself.
    v.push_back(
        {"Sicoob",
         756,
         "CNAB 240",
         "dbeValorSicoob",
         "DBLkC_ModalidadeSicoob",
         {{"01", "01", {}, {{"FINALIDADE_DOC", "20"}, {"INDICATIVO_FORMA_PAGAMENTO", "01"}}},
          {"03", "03", {}, {{"CODIGO_COMPENSACAO", "700"}}},
          {"05", "05", {}, {}},
          {"11", "11",
           Conta("EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
                 "edtDataPagamentoSicoobCtaTri"),
           ContaLida()},
          {"16", "16",
           Junta({Tributo("Sicoob", "31012027", "DBEditExercicioSicoob"),
                  {Set("DBEdit189", "778899"), Set("Edt_CodigoPagamentoSicoob", "2100"),
                   Press("Edt_CodigoPagamentoSicoob", "Tab")}}),
           TributoLido("31012027") +
               Lidos{{"NUMERO_REFERENCIA_TRIBUTO", "778899"}, {"ID_PARAMETRO_PAGAMENTO_INSS", "1"}}},
          {"17", "17", Tributo("Sicoob", "012027", "DBEditExercicioSicoob"), TributoLido("012027")},
          {"18", "18", Tributo("Sicoob", "31012027", "DBEditExercicioSicoob"), TributoLido("31012027")},
          {"30", "30", Titulo("DBEdtCodBancoFornSicoob", "EdtCodBarraSicoob", "756"),
           TituloLido("756") + Lidos{{"FINALIDADE_DOC", "3"}}},
          {"31", "31", Titulo("DBEdtCodBancoFornSicoob", "EdtCodBarraSicoob", "341"), TituloLido("341")},
          {"41", "41", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"43", "43", {}, {{"CODIGO_COMPENSACAO", "018"}}}}});
    // The bank is written "41" because that is how the column reads back; CodigoBoleto pads it to
    // "041" inside the bar code.
    const Passos slipBanrisul = Titulo("edtBanrisulBancoFornecedorTT", "edtBanrisulCodBarraTT", "41");
    // Row 01 picks TED by its radio button and expects 018, while rows 41 and 43 reach the same
    // code from the launch form alone. In the PIX row the kind of key is set before the key, and
    // both must replace the supplier's telephone key that the test stores beforehand.
    v.push_back(
        {"Banrisul",
         41,
         "CNAB 240",
         "dbeValorBanrisul",
         "cmbBanrisulModalidade",
         {{"01", "01", {Set("rgpBanrisulCamaraCompensacao", "TED")}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"03", "03", {}, {{"CODIGO_COMPENSACAO", "700"}}},
          {"05", "05", {}, {{"CODIGO_COMPENSACAO", "700"}}},
          {"10", "10", {}, {}},
          {"11", "11",
           Conta("EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
                 "edtDataPagamentoBanrisulCtaTri"),
           ContaLida()},
          {"16", "16", Tributo("Banrisul", "31012027", "edtExercicioBanrisul"), TributoLido("31012027")},
          {"17", "17", Tributo("Banrisul", "012027", "edtExercicioBanrisul"), TributoLido("012027")},
          {"18", "18", Tributo("Banrisul", "31012027", "edtExercicioBanrisul"), TributoLido("31012027")},
          {"20", "20", slipBanrisul, TituloLido("41")},
          {"30", "30", slipBanrisul, TituloLido("41") + Lidos{{"FINALIDADE_DOC", "3"}}},
          {"31", "31", Titulo("edtBanrisulBancoFornecedorTT", "edtBanrisulCodBarraTT", "341"),
           TituloLido("341")},
          {"41", "41", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"43", "43", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"45",
           "45",
           // The key typed last and saved from within its memo, over the supplier's telephone key.
           {Set("ckb_Banrisul_tipo_chave_pix", "CPF/CNPJ"),
            Set("ckb_Banrisul_tipo_conta_pix", "Conta Corrente"), Set("edt_Banrisul_chave_pix", kCnpj)},
           {{"CODIGO_COMPENSACAO", "009"},
            {"TIPO_CHAVE", "03"},
            {"CHAVE_PIX", kCnpj},
            {"TIPO_CONTA", "01"}}}}});
    // The codes are letters here, which is why modalidade and banco-specific columns are compared
    // as text. Row TED shows a choice being translated, "Nota Fiscal" to "NF"; row CC makes no
    // choice and expects the default "OUT".
    v.push_back({"Safra",
                 422,
                 "CNAB 240",
                 "dbeValorSafra",
                 "cmbSafraModalidade",
                 {{"CC", "CC", {}, {{"CODIGO_COMPENSACAO", "03"}, {"TIPO_DOCUMENTO", "OUT"}}},
                  {"DOC", "DOC", {}, {{"CODIGO_COMPENSACAO", "01"}, {"INDICATIVO_FORMA_PAGAMENTO", "01"}}},
                  {"TED",
                   "TED",
                   {Set("rgSafraTipoDocumento", "Nota Fiscal")},
                   {{"CODIGO_COMPENSACAO", "02"}, {"TIPO_DOCUMENTO", "NF"}}},
                  {"CHQ", "CHQ", {}, {}},
                  {"CAB", "CAB", Titulo("edtSafraBancoFornecedorTT", "edtSafraCodBarraTT", "341"),
                   TituloComCodigo("341")},
                  {"COB", "COB", Titulo("edtSafraBancoFornecedorTT", "edtSafraCodBarraTT", "422"),
                   TituloComCodigo("422")}}});
    const Passos slipSofisa = Titulo("edtSofisaBancoFornecedorTT", "edtSofisaCodBarraTT", "637");
    // The PIX row picks a savings account and expects TIPO_CONTA "03", where the Bradesco rows
    // cover "01" and "02" for current and payment accounts. The QR row fills no account type at
    // all.
    v.push_back(
        {"Sofisa",
         637,
         "CNAB 240",
         "dbeValorSofisa",
         "cmbSofisaModalidade",
         {{"01", "01", {}, {{"FINALIDADE_DOC", "20"}}},
          {"03", "03", {}, {{"CODIGO_COMPENSACAO", "700"}}},
          {"04", "04", {}, {}},
          {"05", "05", {}, {}},
          {"11", "11",
           Conta("EdtCodBarraSofisaCtaTriComCodigoBarra", "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
                 "edtDataPagamentoSofisaCtaTri"),
           ContaLida()},
          {"16", "16", Tributo("Sofisa", "31012027", "edtExercicioSofisa"), TributoLido("31012027")},
          {"17", "17", Tributo("Sofisa", "012027", "edtExercicioSofisa"), TributoLido("012027")},
          {"18", "18", Tributo("Sofisa", "31012027", "edtExercicioSofisa"), TributoLido("31012027")},
          {"30", "30", slipSofisa, TituloLido("637") + Lidos{{"FINALIDADE_DOC", "3"}}},
          {"31", "31", Titulo("edtSofisaBancoFornecedorTT", "edtSofisaCodBarraTT", "341"), TituloLido("341")},
          {"41", "41", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"43", "43", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"44", "44", {}, {{"CODIGO_COMPENSACAO", "018"}}},
          {"45",
           "45",
           {Set("ckb_Sofisa_tipo_chave_pix", "CPF/CNPJ"), Set("rgTipoContaPixSofisa", "Conta Poupança"),
            Set("edt_Sofisa_chave_pix", kCnpj)},
           {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", kCnpj}, {"TIPO_CONTA", "03"}, {"FINALIDADE_DOC", "01"}}},
          {"47",
           "47",
           {Set("edt_sofisa_pix_qrcode", "00020126580014br.gov.bcb.pix")},
           {{"PIX_QRCODE", "00020126580014br.gov.bcb.pix"}, {"FINALIDADE_DOC", "01"}}},
          {"50", "50", {}, {}},
          {"70", "70", {}, {}}}});
    return v;
}

// POSIX shell quoting. Inside single quotes everything is literal except the single quote itself,
// so that one closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
// Double quotes, as in DOC "C", and the braces and blanks of other values pass untouched.
std::string Aspas(const std::string& s) {
    return "'" + rtl::StringReplace(s, "'", "'\\''", {rtl::rfReplaceAll}) + "'";
}

// The 44 digits of a slip: bank, currency 9, general digit, due-date factor, value and free field.
std::string CodigoBoleto(const std::string& banco, double valor) {
    // The digits written are 3 + 1 + 4 + 10 + 25 = 43; the check digit makes 44. The widths are
    // minimums, so the layout holds for a bank of up to three digits and a value of up to
    // 99,999,999.99.
    char digitos[64];
    // The value goes in as cents. It is rounded, not cut, because a binary fraction times 100 can
    // land just below the whole number and would lose a cent.
    std::snprintf(digitos, sizeof digitos, "%03d9%04d%010lld%s", std::stoi(banco), 1000,
                  std::llround(valor * 100), "1090001234567890123456789");
    const std::string sem = digitos;
    // Modulo 11: weights run 2 to 9 from the rightmost digit and then start again at 2. The sum
    // covers the 43 digits without the check digit, so it has to be taken before that digit is
    // inserted.
    int soma = 0, peso = 2;
    for (auto c = sem.rbegin(); c != sem.rend(); ++c) {
        soma += (*c - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // The remainder is 0 to 10, so the difference is 1 to 11, and the two results that are not a
    // single digit become 1. For bank 1 and a value of 1500.00 the sum is 662, the remainder 2 and
    // the digit 9; for bank 341 the sum is 686, the remainder 4 and the digit 7.
    int dv = 11 - soma % 11;
    if (dv == 0 || dv == 10 || dv == 11)
        dv = 1;
    // The digit goes in fifth place, after bank and currency: "0019" + "9" + "1000" + "0000150000"
    // and the free field, for bank 1 and 1500.00.
    return sem.substr(0, 4) + static_cast<char>('0' + dv) + sem.substr(4);
}

// GoogleTest finds this through the namespace of the type, so it has to stay beside PaginaBanco.
// Without it, a test's parameter would be printed as a dump of the object's bytes.
void PrintTo(const PaginaBanco& p, std::ostream* os) {
    *os << p.nome;
}

// The modulo-10 digit of a run of digits: weights 2 and 1 from the right, products added digit by digit.
int Modulo10(const std::string& digitos) {
    int soma = 0, peso = 2;
    for (auto c = digitos.rbegin(); c != digitos.rend(); ++c) {
        // A product of two digits counts as the sum of its digits: 8 times 2 is 16 and adds 7.
        // Since a product is at most 18, the quotient and remainder by 10 cover it.
        const int p = (*c - '0') * peso;
        soma += p / 10 + p % 10;
        // Swaps 2 and 1.
        peso = 3 - peso;
    }
    // A sum that is already a multiple of ten gives 0, which keeps the result a single digit. For
    // the block "83620000000" the sum is 7 + 3 + 3 + 2 = 15 and the digit 5.
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// A utility bill of the value (segment 3, value identifier 6: modulo 10, no due date in it): its 44-digit
// bar code, and its typed line of four blocks of 11 digits, each followed by its digit.
std::string CodigoConta(double valor) {
    // The digits written are 3 + 11 + 29 = 43, the value being in cents and rounded as for a slip:
    // 66.78 gives "00000006678".
    char digitos[64];
    std::snprintf(digitos, sizeof digitos, "836%011lld%s", std::llround(valor * 100),
                  "00481001809756573100158963608");
    const std::string sem = digitos;
    // The check digit is taken over the other 43 digits and placed fourth. For 66.78 the weighted
    // sum is 138, so the digit is 2 and the code starts "83620000000".
    return sem.substr(0, 3) + static_cast<char>('0' + Modulo10(sem)) + sem.substr(3);
}
// Needs the full 44 digits, which the four blocks use up exactly. Each block gets its own
// modulo-10 digit behind it, so the line has 48 digits; the bill of 66.78 starts "836200000005".
std::string LinhaConta(const std::string& codigo) {
    std::string linha;
    for (int b = 0; b < 4; ++b) {
        const std::string bloco = codigo.substr(b * 11, 11);
        linha += bloco + static_cast<char>('0' + Modulo10(bloco));
    }
    return linha;
}

// The title a row goes on: its key, its value and the value as the database reads as text.
struct TituloAberto {
    // The value is kept as text beside the number because expectations are compared as text:
    // formatting the double again could differ from what the database prints. The key is text as
    // well, ready for the command line, and is converted when it is bound to a query.
    std::string chave, valorTexto;
    double valor = 0;
};

// The placeholders of a step or a stored value, for the row's title; `sozinha`: the row is its title's
// only instruction, so a bill pays all of it.
std::string Substitui(std::string texto, const TituloAberto& t, bool sozinha) {
    // Static, so the pattern is compiled once and not for each step and column. It captures the
    // digits of the bank.
    static const std::regex boleto(R"(\{boleto:(\d+)\})");
    std::smatch m;
    // Replaces the first slip placeholder, and a text holds at most one. The match points into
    // texto, so the new text is put together in full before it is assigned, and the match is not
    // used afterwards.
    if (std::regex_search(texto, m, boleto))
        texto = m.prefix().str() + CodigoBoleto(m[1], t.valor) + m.suffix().str();
    // The bill is worked out on each call, even for a text without placeholders, because both
    // "{conta}" and "{linha}" derive from it. A row alone on its title gets a bill of the title's
    // value, the others one of 66.78, which leaves the shared title room for more instructions.
    const std::string conta = CodigoConta(sozinha ? t.valor : 66.78);
    // The braces are part of what is searched for, so "{conta}" does not match inside
    // "{conta.valor}", nor does "{valor}", and the order of these replacements is free.
    texto = rtl::StringReplace(texto, "{conta.valor}", sozinha ? t.valorTexto : "66.78", {rtl::rfReplaceAll});
    texto = rtl::StringReplace(texto, "{conta}", conta, {rtl::rfReplaceAll});
    texto = rtl::StringReplace(texto, "{linha}", LinhaConta(conta), {rtl::rfReplaceAll});
    return rtl::StringReplace(texto, "{valor}", t.valorTexto, {rtl::rfReplaceAll});
}

class InstructionWalk : public HostRun, public ::testing::WithParamInterface<PaginaBanco> {
protected:
    // The demo data has to supply the open titles and the suppliers with a bank that the test
    // looks for.
    Seed StartingDatabase() const override { return kDemo; }
};

TEST_P(InstructionWalk, EveryModalityOfThePageIsTypedSavedAndReadBack) {
    const PaginaBanco& p = GetParam();
    // Done before the host starts, because the layout belongs to the bank's record and the run is
    // to find it there. It is what separates the two pages of bank 237.
    Db().Execute("UPDATE DURNA_FIN.BANCO SET LEIAUTE_PAGFOR = :L WHERE CODIGO_BANCO = :B",
                 {{"L", p.leiaute}, {"B", p.banco}});
    // Open titles of company 1 still without instructions, whose supplier has an account.
    const size_t quantos =
        1 + std::count_if(p.linhas.begin(), p.linhas.end(), [](const Linha& l) { return l.novoTitulo; });
    // Filled in key order, which makes the choice repeatable. A title with instructions is left
    // out, as its own would be counted among the saved ones; the floor of 1000 leaves room for a
    // page's many small instructions.
    std::vector<TituloAberto> titulos;
    for (const std::string& t : Rows(
             Db(),
             "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR FROM DURNA_FIN.TITULO_PAGAR T"
             " JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
             " WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA = 1 AND T.CODIGO_INDICE = 1 AND T.VALOR > 1000"
             " AND NVL(T.CODIGO_FAVORECIDO, 0) = 0 AND F.CODIGO_BANCO IS NOT NULL"
             " AND T.DATA_VENCIMENTO > TRUNC(SYSDATE) AND NOT EXISTS (SELECT 1 FROM"
             " DURNA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = "
             "T.SEQUENCIAL_TITULO_PAGAR)"
             " ORDER BY T.SEQUENCIAL_TITULO_PAGAR FETCH FIRST :N ROWS ONLY",
             {{"N", static_cast<int64_t>(quantos)}})) {
        // A row of two columns comes as one text parted by a tab. What follows the tab is kept
        // twice: as it reads, for comparing, and as a number, for building codes.
        const size_t tab = t.find('\t');
        titulos.push_back({t.substr(0, tab), t.substr(tab + 1), std::stod(t.substr(tab + 1))});
    }
    // An assertion and not an expectation, because the code below indexes titulos by row and opens
    // titulos[0] without checking.
    ASSERT_EQ(titulos.size(), quantos);
    // Their suppliers keep a telephone key: a PIX key typed over it is the one saved.
    for (const TituloAberto& t : titulos)
        Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET TIPO_CHAVE = '01', CHAVE_PIX = '+5511987654321'"
                     " WHERE CODIGO_FORNECEDOR = (SELECT CODIGO_FORNECEDOR FROM DURNA_FIN.TITULO_PAGAR"
                     " WHERE SEQUENCIAL_TITULO_PAGAR = :T)",
                     {{"T", std::stoll(t.chave)}});

    // Each row's title, and whether it is that title's only instruction.
    std::vector<size_t> deQual;
    std::vector<bool> sozinha;
    // The title index moves on at each row with novoTitulo, so it ends at quantos - 1 and stays in
    // range. On the BradescoPagFor page the eight rows get titles 0, 0, 0, 0, 0, 1, 2, 3, and
    // sozinha is false for the first five and true for the last three. A row is alone when it
    // starts a title and the next row, if there is one, starts another.
    for (size_t i = 0, t = 0; i < p.linhas.size(); ++i) {
        t += p.linhas[i].novoTitulo ? 1 : 0;
        deQual.push_back(t);
        sozinha.push_back((i == 0 || p.linhas[i].novoTitulo) &&
                          (i + 1 == p.linhas.size() || p.linhas[i + 1].novoTitulo));
    }
    // Finds the title by its key in the list's dataset, opens it for change and goes to the tab
    // where instructions are entered. It assumes the list is in front, which holds at the start
    // and again after B_Sair.
    const auto abre = [&](const TituloAberto& t) {
        return " --locate Q_TituloPagar:SEQUENCIAL_TITULO_PAGAR=" + t.chave +
               " --click B_Altera --click TabSheet4";
    };
    // The steps are gathered into a single command line, so all rows are entered in one session
    // and an instruction is typed on a form that has already saved the ones before it.
    std::string walk = "--form TF_Titulo_Pagar" + abre(titulos[0]);
    std::vector<std::string> esperadas;
    for (size_t i = 0; i < p.linhas.size(); ++i) {
        const Linha& l = p.linhas[i];
        if (l.novoTitulo)
            walk += " --click B_Sair" + abre(titulos[deQual[i]]);
        // The paying bank, the launch form, then the value, as the launch form may lock it.
        Passos passos = {{"--click", "SpeedButton1"},
                         Set("DBEdit2", std::to_string(p.banco)),
                         Press("DBEdit2", "Tab"),
                         Set(p.combo, l.forma),
                         Set(p.valor, "1")};
        // Drops the value step, which is why that step has to stay last in the list above. Both
        // conditions are needed: a page with a single row would be alone on its title and yet have
        // a value that can be typed.
        if (sozinha[i] && l.novoTitulo)
            passos.pop_back();
        // The row's own steps come after the launch form has been chosen, because that choice is
        // what brings up the sub-page holding their controls.
        passos.insert(passos.end(), l.passos.begin(), l.passos.end());
        passos.push_back({"--click", "B_Grava"});
        // Placeholders are replaced before quoting, so the quotes enclose the final text.
        for (const Passo& s : passos)
            walk += " " + s.opcao + " " + Aspas(Substitui(s.valor, titulos[deQual[i]], sozinha[i]));
        esperadas.insert(esperadas.end(), l.mensagens.begin(), l.mensagens.end());
    }
    // The run has ended when this returns, so the queries below see what it left in the database.
    const Result r = RunHost(Env(), "--database '" + Path() + "' " + walk + " --dump");
    // What the run said: its messages, the errors the module showed and the host's last word.
    std::vector<std::string> mostradas, erros;
    // A message is kept as printed, to match the "[mtKind] text" of the tables, while an error
    // line is trimmed of its indentation since just its presence and its wording matter.
    for (const std::string& linha : rtl::SplitString(r.out, "\n")) {
        if (linha.rfind("[mt", 0) == 0)
            mostradas.push_back(linha);
        if (linha.find("TMemo Memo1 Text=") != std::string::npos || linha.rfind("notas-host:", 0) == 0)
            erros.push_back(rtl::Trim(linha));
    }
    EXPECT_EQ(r.code, 0);
    // Compared with an empty list instead of tested for emptiness, so that a failure prints the
    // error lines themselves. These checks do not stop the test, and the saved rows are still
    // compared after a failed run.
    EXPECT_EQ(erros, std::vector<std::string>{});
    EXPECT_EQ(mostradas, esperadas);

    // The instructions in the order saved, each with its title.
    std::vector<std::pair<std::string, std::string>> salvas;
    // The query runs per title because the title's key has to be kept with each instruction; the
    // result is therefore grouped by title and not yet in the order of saving.
    for (const TituloAberto& t : titulos)
        for (const std::string& id :
             Rows(Db(),
                  "SELECT ID_TITULO_PAGAR_MODALIDADE FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = :T ORDER BY ID_TITULO_PAGAR_MODALIDADE",
                  {{"T", std::stoll(t.chave)}}))
            salvas.emplace_back(id, t.chave);
    // The ids are text, so they are compared as numbers: as text "10" would come before "9".
    // Pairing with the rows relies on ids growing in the order of saving.
    std::sort(salvas.begin(), salvas.end(),
              [](const auto& a, const auto& b) { return std::stoll(a.first) < std::stoll(b.first); });
    EXPECT_EQ(salvas.size(), p.linhas.size());
    // Bounded by both sizes, so a missing or surplus instruction is reported by the count above
    // and does not lead to reading past the end. One missing in the middle shifts those after it,
    // and the later mismatches then follow from the first.
    for (size_t i = 0; i < salvas.size() && i < p.linhas.size(); ++i) {
        const Linha& l = p.linhas[i];
        const TituloAberto& t = titulos[deQual[i]];
        // Checks that the walk changed titles where the table says so, which the columns read
        // below would not show.
        EXPECT_EQ(salvas[i].second, t.chave) << p.nome << " " << l.modalidade;
        // A value the page locks is what the title proposes: all of it.
        Lidos lidos = {{"CODIGO_BANCO_MODALIDADE", std::to_string(p.banco)},
                       {"MODALIDADE_PAGAMENTO", l.modalidade},
                       {"VALOR", sozinha[i] && l.novoTitulo ? t.valorTexto : "1"}};
        for (const Lido& c : l.lidos) {
            // The row's own expectation takes the place of a default or earlier one for the same
            // column. For a bill on a shared title, VALOR "1" is removed and "66.78" put in its
            // place.
            std::erase_if(lidos, [&](const Lido& x) { return x.coluna == c.coluna; });
            lidos.push_back({c.coluna, Substitui(c.valor, t, sozinha[i])});
        }
        for (const Lido& c : lidos) {
            // Dates are formatted in the query, so the text does not depend on the session's date
            // format. The column's name is joined into the statement because a bind variable can
            // stand for a value but not for a name.
            const std::string coluna =
                c.coluna.rfind("DATA_", 0) == 0 ? "TO_CHAR(" + c.coluna + ", 'DD/MM/YYYY')" : c.coluna;
            // The expected list has one element, so a query that finds no row fails too, even
            // where the expected text is "" for null. The bank, the code and the column are added
            // to the message because many rows share this line.
            EXPECT_EQ(
                Rows(Db(),
                     "SELECT " + coluna +
                         " FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
                     {{"I", std::stoll(salvas[i].first)}}),
                std::vector<std::string>{c.valor})
                << p.nome << " " << l.modalidade << " " << c.coluna;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BankPages, InstructionWalk, ::testing::ValuesIn(Paginas()),
                         [](const ::testing::TestParamInfo<PaginaBanco>& i) { return i.param.nome; });

} // namespace
