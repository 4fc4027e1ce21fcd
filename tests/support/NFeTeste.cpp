/*
 * Fills a test database with an NF-e issuer, its partners and notes, through SQL that mixes fixed
 * values with bound parameters. Prepara has to run first, because AdicionaNota writes references
 * to the entities 900, 901 and 902, category 5 and document model 55 that it inserts. Chave
 * depends on nothing but its arguments, so a test can work out a note's access key from its id
 * without reading it back. No commit is issued here, which leaves the transaction to the caller.
 */
#include "tests/support/NFeTeste.h"

#include <map>

#include "platform/rtl/DateUtils.h"

namespace nfeteste {

using rtl::Variant;

namespace {

void Exec(db::driver::Connection& c, const std::string& sql, const std::map<std::string, Variant>& p = {}) {
    c.Execute(sql, p);
}

// Pads on the left and does not cut: Pad(7, 3) is "007" and Pad(1234, 3) stays "1234". The
// comparison comes before the subtraction because size_t would wrap round to a huge count.
std::string Pad(int v, size_t n) {
    std::string s = std::to_string(v);
    return std::string(n > s.size() ? n - s.size() : 0, '0') + s;
}

// The key's check digit: modulo 11 with weights 2 to 9 from the right, 0 for remainders 0 and 1.
char DigitoChave(const std::string& corpo) {
    // For "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder is 5 and the digit is 11 - 5 = 6.
    // The text must hold digits only, as each character is turned into a number by subtracting
    // '0'.
    int soma = 0;
    int peso = 2;
    for (auto c = corpo.rbegin(); c != corpo.rend(); ++c) {
        soma += (*c - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one character.
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

} // namespace

// The body has 6 + 14 + 5 + 9 + 1 + 8 = 43 digits and the check digit makes 44. The id fills both
// the number and the code, so it must stay within 8 digits: Pad does not shorten a longer one and
// the key would grow. Model 55 and series 001 are fixed.
std::string Chave(int id, char forma) {
    const std::string corpo =
        "352601" + std::string("12345678000195") + "55001" + Pad(id, 9) + std::string(1, forma) + Pad(id, 8);
    return corpo + DigitoChave(corpo);
}

void Prepara(db::driver::Connection& c, int empresa) {
    // An UPDATE that matches no row is not an error in SQL, so a company that does not exist would
    // pass unnoticed here and leave the notes without an issuer.
    Exec(c,
         "UPDATE DURNA_FIS.EMPRESA SET TIPO_PESSOA = 'J', ENDERECO = 'Rua das Flores', NUMERO = '100',"
         " BAIRRO = 'Centro', CIDADE = 'São Paulo', CODIGO_MUNICIPIO = 3550308, CODIGO_UF = 35, UF = 'SP',"
         " CEP = '01001-000', FONE = '(11) 3333-4444', INSCRICAO_ESTADUAL = '111.222.333.444', "
         "REGIMETRIBUTARIO = 3"
         " WHERE CODIGO_EMPRESA = :E",
         {{"E", empresa}});
    // RJ is the recipient's state and is added when the database lacks it. SP gets an update
    // alone, so its row must already be there.
    Exec(c, "INSERT INTO DURNA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ, FUSO_HORARIO)"
            " SELECT 'RJ', 'Rio de Janeiro', 33, '-03:00' FROM DUAL"
            " WHERE NOT EXISTS (SELECT 1 FROM DURNA_MAT.ESTADO WHERE UF = 'RJ')");
    Exec(c, "UPDATE DURNA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'SP'");
    // This too updates an existing row: the company needs its parameters beforehand.
    Exec(c,
         "UPDATE DURNA_NFE.PARAMETROS SET VERSAO_XML = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2,"
         " RESP_TECNICO_CNPJ = '99888777000166', RESP_TECNICO_CONTATO = 'Suporte', RESP_TECNICO_EMAIL = "
         "'suporte@exemplo.com.br', RESP_TECNICO_FONE = '1140040000', ID_CSRT_RESP_TECNICO = '01'"
         " WHERE CODIGO_EMPRESA = :E",
         {{"E", empresa}});
    // The entities below are plain inserts with fixed ids, so Prepara is meant for one call per
    // database state; a second call would insert the same ids again.
    Exec(
        c,
        "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, ENDERECO,"
        " NUMERO, BAIRRO, CODIGO_MUNICIPIO, MUNICIPIO, UF, CEP, FONE, INSCRICAO_ESTADUAL, INDICADOR_IE, "
        "EMAIL)"
        " VALUES (900, 900, 'Cliente Carioca Ltda', 'J', '33.444.555/0001-66', 'Av. Atlântica', '500',"
        " 'Copacabana', 3304557, 'Rio de Janeiro', 'RJ', '22010-000', '(21) 2222-1111', '86.123.456',"
        " 1, 'compras@cliente.com.br')");
    Exec(c, "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
            " INSCRICAO_ESTADUAL, ENDERECO, MUNICIPIO, UF)"
            " VALUES (901, 901, 'Transportes Rápidos Ltda', 'J', '44.555.666/0001-77', '123456789',"
            " 'Rod. Anhanguera km 10', 'Campinas', 'SP')");
    // Entity 902 is the person a complete note lists in NOTA_FISCAL_AUTORIZA_XML.
    Exec(c, "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ)"
            " VALUES (902, 902, 'Contador Autorizado', 'F', '123.456.789-09')");
    // Entity 900 gets two "FA" addresses and one "CO", so a reader that ignores the code returns
    // three addresses where one that filters by "FA" returns two.
    Exec(c, "INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (900, 'FA', 'nfe@cliente.com.br')");
    Exec(c, "INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (900, 'FA', 'fiscal@cliente.com.br')");
    Exec(c, "INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (900, 'CO', 'outro@cliente.com.br')");
    Exec(c, "INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (901, 'FA', 'cte@rapidos.com.br')");
    // The 5 is the value AdicionaNota writes in each note's CATEGORIA.
    Exec(c,
         "INSERT INTO DURNA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
         "CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL) VALUES (5, 'Venda online', '11111111000191', 'LOJA-77')");
    Exec(c,
         "INSERT INTO DURNA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
         " VALUES (55, '55', 'Nota Fiscal Eletrônica', 1)");
    // The two origins add up to 100 (75.5 + 24.5), and 'DIESEL' must match the product code
    // AdicionaNota gives to the second item of a complete note.
    Exec(c, "INSERT INTO DURNA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL VALUES ('DIESEL', 0, 35, 75.5)");
    Exec(c, "INSERT INTO DURNA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL VALUES ('DIESEL', 1, 33, 24.5)");
    // Code, version and start date. Version 1.1 of 2020.006 starts in June 2026, after the notes'
    // issue date of 15/01/2026, so for those notes version 1 is the one in force.
    const char* notas[][3] = {{"2020.006", "1", "01/04/2021"},
                              {"2020.006", "1.1", "01/06/2026"},
                              {"2020.005", "1.2", "01/01/2022"},
                              {"2023.004", "1.11", "01/01/2025"}};
    // Four entries for two environments make eight rows, stored under company 0 whichever company
    // was prepared. The version is bound as a number, so 1.11 lies between 1.1 and 1.2.
    for (const auto& n : notas)
        for (const char* amb : {"P", "H"})
            Exec(c,
                 "INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_NOTA, CODIGO_EMPRESA, MODELO_DOCUMENTO,"
                 " VERSAO, AMBIENTE, DATA_VIGENCIA) VALUES (:C, 0, '55', :V, :A, TO_DATE(:D, 'DD/MM/YYYY'))",
                 {{"C", n[0]}, {"V", std::stod(n[1])}, {"A", amb}, {"D", n[2]}});
}

// Writes the note's header, then its items with their groups, and for a complete note the groups
// that hang on the header. The rows that refer to a note or an item thus come after it.
void AdicionaNota(db::driver::Connection& c, const Nota& n) {
    // A numero of 0 means "use the id". The access key and SENHA_CHAVE are built from the id in
    // both cases.
    const int numero = n.numero ? n.numero : n.id;
    // The totals are literals that fit the default two items: products 2 * 500 = 1000, freight 2 *
    // 25 = 50, ICMS 2 * 60 = 120, and 1050 for the note. Another value of itens leaves them
    // unchanged, so a case that compares totals with items should keep two.
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, MODELO, SITUACAO,"
         " EMITENTE, FORMA_EMISSAO, CHAVE_ACESSO, SENHA_CHAVE, DATA_EMISSAO, DATA_SAIDA, TIPO_DOCUMENTO,"
         " ID_MODELO_DOCUMENTO_EFD, CATEGORIA, ID_ENTIDADE_DEST, ID_ENTIDADE_TRANSP, NATUREZA_OPERACAO,"
         " FINALIDADE, INTERMEDIADOR, VALOR_BC_ICMS, VALOR_ICMS, VALOR_PRODUTOS, VALOR_FRETE, VALOR_NOTA,"
         " VALOR_PIS, VALOR_COFINS, VALOR_TRIBUTOS, MODALIDADE_FRETE, PLACA, UF_PLACA, QTD_VOLUMES,"
         " ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO, INF_COMPLEMENTAR, UF_SAIDA_PAIS, LOCAL_EMBARQUE,"
         " LOCAL_DESPACHO)"
         " VALUES (:ID, :E, :N, :S, '55', 'D', 0, 1, :CHAVE, :SENHA, TO_DATE('15/01/2026 09:30:00',"
         " 'DD/MM/YYYY HH24:MI:SS'), TO_DATE('15/01/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS'), 1, 55, 5, 900, "
         "901,"
         " 'Venda de mercadoria', 1, 1, 1000, 120, 1000, 50, 1050, 6.5, 30, 150.75, 0, 'ABC1D23', 'SP', 3,"
         " 'CAIXA', 120.5, 130.25, :INF, :UFS, :EMB, :DESP)",
         {{"ID", n.id},
          {"E", n.empresa},
          {"N", numero},
          {"S", n.serie},
          {"CHAVE", Chave(n.id)},
          {"SENHA", Pad(n.id, 8)},
          {"INF", n.infCpl},
          {"UFS", n.completa ? Variant("SP") : Variant()},
          {"EMB", n.completa ? Variant("Porto de Santos") : Variant()},
          {"DESP", n.completa ? Variant("Santos") : Variant()}});
    for (int k = 1; k <= n.itens; ++k) {
        // Note 12 gets items 1201, 1202 and so on. Item 101 would be 1301, the first item of note
        // 13, so a note should stay within 100 items.
        const int item = n.id * 100 + k;
        // A complete note with a single item has no fuel item, since fuel goes on the second.
        const bool combustivel = n.completa && k == 2;
        // Item amounts agree with each other: 10 * 50 = 500, with 12% ICMS = 60, 0.65% PIS = 3.25
        // and 3% COFINS = 15. CFOP 6102 is an interstate sale, in line with an issuer in SP and a
        // recipient in RJ. The first item carries the client code, EAN and CEST and the others
        // leave them empty, so both forms occur in a default note.
        Exec(c,
             "INSERT INTO DURNA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIA, CODIGO_PRODUTO,"
             " CODIGO_CLIENTE, DESCRICAO, EAN, NCM, CEST, CFOP, UNIDADE, QUANTIDADE, VALOR_UNITARIO, "
             "VALOR_TOTAL,"
             " VALOR_FRETE, ORIGEM, CST_ICMS, BC_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_PIS, BC_PIS, ALIQ_PIS, "
             "VALOR_PIS,"
             " CST_COFINS, BC_COFINS, ALIQ_COFINS, VALOR_COFINS, VALOR_TRIBUTOS, CODIGO_ANP, DESCRICAO_ANP,"
             " UF_CONSUMO, NUMERO_DRAWNBACK, COD_CRED_PRESUMIDO, ALIQ_CRED_PRESUMIDO, VALOR_CRED_PRESUMIDO)"
             " VALUES (:ID, :NF, :K, :PROD, :CLI, :DESCR, :EAN, '27101921', :CEST, '6102', 'UN', 10, 50, "
             "500, 25, 0,"
             " '000', 500, 12, 60, '01', 500, 0.65, 3.25, '01', 500, 3, 15, 75.37, :ANP, :DANP, :UFC, :DRAW, "
             ":CP,"
             " :ACP, :VCP)",
             {{"ID", item},
              {"NF", n.id},
              {"K", k},
              {"PROD", combustivel ? "DIESEL" : "PROD" + std::to_string(k)},
              {"CLI", k == 1 ? Variant("CLI-" + std::to_string(k)) : Variant()},
              {"DESCR", combustivel ? "Óleo diesel S10" : "Produto " + std::to_string(k)},
              {"EAN", k == 1 ? Variant("7891234567895") : Variant()},
              {"CEST", k == 1 ? Variant("0600500") : Variant()},
              {"ANP", combustivel ? Variant("820101034") : Variant()},
              {"DANP", combustivel ? Variant("OLEO DIESEL B S10") : Variant()},
              {"UFC", combustivel ? Variant("RJ") : Variant()},
              {"DRAW", n.completa && k == 2 ? Variant("20260000123") : Variant()},
              {"CP", n.completa && k == 1 ? Variant("SP800001") : Variant()},
              {"ACP", n.completa && k == 1 ? Variant(1.5) : Variant()},
              {"VCP", n.completa && k == 1 ? Variant(7.5) : Variant()}});
        if (!n.completa)
            continue;
        // The import declaration, its additions and the batch go on the first item, and the export
        // group on the later ones, so no item has both.
        if (k == 1) {
            Exec(c,
                 "INSERT INTO DURNA_NFE.ITEM_NOTA_DI VALUES (:I, '2600012345', TO_DATE('02/01/2026', "
                 "'DD/MM/YYYY'),"
                 " 'Porto de Santos', 'SP', TO_DATE('05/01/2026', 'DD/MM/YYYY'), 1, 12.3, 1, 'EXP-9')",
                 {{"I", item}});
            // One addition has a zero and a NULL in its last two columns and the next has both
            // filled in, which covers either form.
            Exec(c, "INSERT INTO DURNA_NFE.ITEM_NOTA_ADICAO VALUES (:I, 1, 'FAB-1', 0, NULL)", {{"I", item}});
            Exec(c, "INSERT INTO DURNA_NFE.ITEM_NOTA_ADICAO VALUES (:I, 2, 'FAB-2', 1.5, '20269999')",
                 {{"I", item}});
            Exec(c,
                 "INSERT INTO DURNA_NFE.ITEM_NOTA_RASTRO VALUES (:I, 'L2026-01', 10, TO_DATE('01/12/2025',"
                 " 'DD/MM/YYYY'), TO_DATE('01/12/2027', 'DD/MM/YYYY'))",
                 {{"I", item}});
        } else {
            // The key is computed from 7002; no note with that id is inserted here.
            Exec(c, "INSERT INTO DURNA_NFE.ITEM_NOTA_EXPORTACAO VALUES (:I, 1, NULL, '260000000001', :K, 5)",
                 {{"I", item}, {"K", Chave(7002)}});
        }
        // the last item's document reference is one the note also references as a return
        if (k == n.itens)
            Exec(c, "INSERT INTO DURNA_NFE.ITEM_NOTA_DFE_REF VALUES (:I, :K, 1)",
                 {{"I", item}, {"K", Chave(7001)}});
    }
    // A note that is not complete ends with its header and items, without invoice, references or
    // payment.
    if (!n.completa)
        return;
    // The two instalments of 525 add up to the note's 1050, as does the single payment at the end.
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL_DUPLICATA VALUES (:N, 1, TO_DATE('15/02/2026', 'DD/MM/YYYY'), "
         "525)",
         {{"N", n.id}});
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL_DUPLICATA VALUES (:N, 2, TO_DATE('15/03/2026', 'DD/MM/YYYY'), "
         "525)",
         {{"N", n.id}});
    Exec(c, "INSERT INTO DURNA_NFE.NOTA_FISCAL_OBS_CONT VALUES (:N, 'Filial', 'Matriz SP')", {{"N", n.id}});
    Exec(c, "INSERT INTO DURNA_NFE.NOTA_FISCAL_OBS_CONT VALUES (:N, 'RCDC', 'Conteiner 1')", {{"N", n.id}});
    Exec(c, "INSERT INTO DURNA_NFE.NOTA_FISCAL_AUTORIZA_XML VALUES (:N, 902)", {{"N", n.id}});
    Exec(c, "INSERT INTO DURNA_NFE.NOTA_FISCAL_GTA VALUES (:N, 'MS', 'A', '123456')", {{"N", n.id}});
    // the company's livestock parameters send the guide
    Exec(c,
         "INSERT INTO DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA) SELECT :E FROM DUAL WHERE NOT"
         " EXISTS (SELECT 1 FROM DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P WHERE P.CODIGO_EMPRESA = :E)",
         {{"E", n.empresa}});
    // The row has to exist before this update, hence the conditional insert above. The setting
    // belongs to the company, so it also holds for its other notes.
    Exec(c, "UPDATE DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ENVIA_GTA_XML = 1 WHERE CODIGO_EMPRESA = :E",
         {{"E", n.empresa}});
    // a return of the note the last item's DF-e reference names too, and a producer note by its number
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL, TIPO, ORDEM, CHAVE_ACESSO, "
         "AUTORIZADA)"
         " VALUES (:N, 'DV', 1, :K, 1)",
         {{"N", n.id}, {"K", Chave(7001)}});
    // The three references have ORDEM 1, each under its own TIPO, so ORDEM alone does not tell
    // them apart.
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL, TIPO, ORDEM, CHAVE_ACESSO, "
         "AUTORIZADA)"
         " VALUES (:N, 'EN', 1, :K, 1)",
         {{"N", n.id}, {"K", Chave(7003)}});
    // This reference has no access key: state, year and month, CNPJ, model, series and number
    // identify it instead.
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL, TIPO, ORDEM, CODIGO_UF, ANO_MES, "
         "CNPJ,"
         " MODELO, SERIE, NUMERO, AUTORIZADA) VALUES (:N, 'PR', 1, 35, '2512', '12345678909', '04', '1', "
         "4321, 0)",
         {{"N", n.id}});
    Exec(c,
         "INSERT INTO DURNA_NFE.NOTA_FISCAL_PAGAMENTO (ID_NOTA_FISCAL, ORDEM, CARTAO, TIPO_PAGAMENTO, VALOR)"
         " VALUES (:N, 1, 0, '15', 1050)",
         {{"N", n.id}});
}

} // namespace nfeteste
