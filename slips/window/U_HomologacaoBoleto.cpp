/*
 * Builds a key of text fields from a title's slip settings and uses it to tell whether an
 * account's settings still match those it was homologated with. validarHomologacaoBoleto runs the
 * check: it deletes the title's earlier divergences, reads the homologation row, then either
 * stores the current key or compares it with the stored one and records what differs.
 * montarChaveHomologacaoBoleto joins the key and SepararChaveHomologacao takes it apart, so both
 * must keep the same escape rule. existemDivergenciasHomologacao reads what the last check left,
 * so it is of use only after that check.
 */
#include "slips/window/U_HomologacaoBoleto.h"

#include <memory>

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

namespace {

// One key field; its place in the table is its place in the key. Reordering the entries would
// compare stored keys against the wrong settings and put the wrong labels on the divergences.
struct TCampoChave {
    const char* coluna; // of the slip query; empty for the values of their own
    const char* rotulo;
};

// Layout version 1 of the key; fields 42 to 52 and 53 come from outside the row.
constexpr TCampoChave kCamposChave[] = {
    {"NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {"IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {"COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {"VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {"NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {"TAXA_ADICIONAL", "Taxa Adicional"},
    {"PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {"LOCAL_PAGAMENTO", "Local Pagamento"},
    {"CARTEIRA", "Carteira"},
    {"CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {"ESPECIE_BOLETO", "Espécie Boleto"},
    {"NOME_CEDENTE", "Nome Cedente"},
    {"IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {"ENDERECO_CEDENTE", "Endereço Cedente"},
    {"IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {"USO_BANCO_COBRANCA", "Uso Banco"},
    {"IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {"NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {"ACEITE_COBRANCA", "Aceite"},
    {"CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {"CODIGO_CEDENTE", "Código Cedente"},
    {"DIGITO_CEDENTE", "Dígito Cedente"},
    {"CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {"IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {"SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {"CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {"TIPO_CONTA", "Tipo Conta"},
    {"MULTA", "Multa"},
    {"TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {"COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {"TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {"CIP", "CIP"},
    {"BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {"DIAS_PROTESTO", "Dias Protesto"},
    {"CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {"LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {"OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {"CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {"DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {"NOME_BENEFICIARIO", "Nome Beneficiário"},
    {"", "Imprime Comprovante Entrega"},
    {"", "Observação"},
    {"", "Posto Agência"},
    {"SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {"BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {"", "Agencia Default"},
    {"", "Dígito Agência Default"},
    {"", "Agência Correspondente"},
    {"", "Dígito Agência Correspondente"},
    {"", "Conta Correspondente"},
    {"", "Dígito Conta Correspondente"},
    {"", "Desconto Abatimento Boleto"},
    {"NOSSO_NUMERO_INI", "Início Faixa"},
    {"NOSSO_NUMERO_FIM", "Fim Faixa"},
    {"PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {"QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {"FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};
static_assert(std::size(kCamposChave) == kCamposChaveHomologacao);

// The backslash has to be escaped too, or a value ending in one would swallow the separator after
// it. The value A|B becomes A\|B, and SepararChaveHomologacao turns it back into A|B.
std::string escapar(const std::string& Valor) {
    std::string r;
    for (char ch : Valor) {
        if (ch == '|' || ch == '\\')
            r += '\\';
        r += ch;
    }
    return r;
}

std::vector<std::string> valoresChave(const TDadosChaveHomologacao& d) {
    std::vector<std::string> agencia = SeparaTexto(d.DadosAgenciaBoleto, "|");
    // Pads or cuts to six parts, so that the index below stays in range even when the branch text
    // is empty or short.
    agencia.resize(6);
    std::vector<std::string> valores;
    valores.reserve(kCamposChaveHomologacao);
    for (int i = 0; i < kCamposChaveHomologacao; ++i) {
        const int n = i + 1;
        // n counts from 1, as the field numbers do. Fields 47 to 52 take the branch parts 0 to 5,
        // so n = 49 reads agencia[2], the correspondent branch. Fields 45 and 46 lie between the
        // special ones but are read from the row.
        if (n == 42)
            valores.push_back(d.ImprimeComprovanteEntrega.AsString());
        else if (n == 43)
            valores.push_back(d.Observacao);
        else if (n == 44)
            valores.push_back(d.PostoAgencia);
        else if (n >= 47 && n <= 52)
            valores.push_back(agencia[n - 47]);
        else if (n == 53)
            valores.push_back(d.DescontoAbatimentoBoleto.AsString());
        else
            valores.push_back(d.Titulo.Texto(kCamposChave[i].coluna));
    }
    return valores;
}

// The query has no owner, so the returned pointer alone frees it; the caller still sets the
// parameters and calls Open or ExecSQL.
std::unique_ptr<db::TQuery> consulta(const std::string& Sql) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(Sql);
    return q;
}

struct TContaEspecieTitulo {
    double conta, especie, titulo;
};

void excluirDivergencias(const TContaEspecieTitulo& c) {
    auto q = consulta(
        "DELETE FROM DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA "
        "AND ID_ESPECIE_COBRANCA = :ESPECIE AND SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q->ParamByName("CONTA").SetAsFloat(c.conta);
    q->ParamByName("ESPECIE").SetAsFloat(c.especie);
    q->ParamByName("TITULO").SetAsFloat(c.titulo);
    q->ExecSQL();
}

void inserirDivergencia(const TContaEspecieTitulo& c, const TDivergenciaHomologacao& d) {
    auto q =
        consulta("INSERT INTO DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, "
                 "ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) "
                 "VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO)");
    q->ParamByName("CONTA").SetAsFloat(c.conta);
    q->ParamByName("ESPECIE").SetAsFloat(c.especie);
    q->ParamByName("TITULO").SetAsFloat(c.titulo);
    q->ParamByName("CAMPO").SetAsString(d.Campo);
    q->ParamByName("ANTIGO").SetAsString(d.ValorAntigo);
    q->ParamByName("NOVO").SetAsString(d.ValorNovo);
    q->ExecSQL();
}

// Stores the key in the homologation row h and adds a history row of type 'B' for the title it was
// built from. Server time and user are read once, so both rows carry the same values.
void gravarChaveHomologacao(const TLinhaBoleto& h, const TContaEspecieTitulo& c, const std::string& Chave,
                            const std::string& Versao) {
    const rtl::TDateTime agora = DataHoraServidor();
    const std::string usuario = UsuarioBanco();
    // A blank situation is written as 0 together with the key; one that is already filled is left
    // untouched by the UPDATE.
    const bool semSituacao = rtl::Trim(h.Texto("HOMOLOGADO")).empty();
    auto q =
        consulta(std::string("UPDATE DURNA_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :CHAVE, ") +
                 (semSituacao ? "HOMOLOGADO = 0, " : "") +
                 "DATA_CHAVE_BOLETO = :DATA, USUARIO_CHAVE_BOLETO = :USUARIO, VERSAO_CHAVE_BOLETO = :VERSAO "
                 "WHERE ID_HOMOLOGACAO_BOLETO = :ID");
    q->ParamByName("CHAVE").SetAsString(Chave);
    q->ParamByName("DATA").SetAsDateTime(agora);
    q->ParamByName("USUARIO").SetAsString(usuario);
    double versao = 1;
    q->ParamByName("VERSAO").SetAsFloat(rtl::TryStrToFloat(Versao, versao) ? versao : 1);
    q->ParamByName("ID").SetAsFloat(h.Numero("ID_HOMOLOGACAO_BOLETO"));
    q->ExecSQL();

    auto historico =
        consulta("INSERT INTO DURNA_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO, "
                 "SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER, "
                 "USUARIO, DATA) VALUES (:ID, :CONTA, :ESPECIE, 'B', :TITULO, :USUARIO, :DATA)");
    historico->ParamByName("ID").SetAsFloat(ProximoSequencial("DURNA_FIN.SQ_HISTORICO_HOMOLOGACAO"));
    historico->ParamByName("CONTA").SetAsFloat(c.conta);
    historico->ParamByName("ESPECIE").SetAsFloat(c.especie);
    historico->ParamByName("TITULO").SetAsFloat(c.titulo);
    historico->ParamByName("USUARIO").SetAsString(usuario);
    historico->ParamByName("DATA").SetAsDateTime(agora);
    historico->ExecSQL();
}

} // namespace

const std::vector<std::string>& RotulosChaveHomologacao() {
    static const std::vector<std::string> rotulos = [] {
        std::vector<std::string> r;
        for (const TCampoChave& c : kCamposChave)
            r.push_back(c.rotulo);
        return r;
    }();
    return rotulos;
}

std::string montarChaveHomologacaoBoleto(const TDadosChaveHomologacao& Dados) {
    const std::vector<std::string> valores = valoresChave(Dados);
    std::string chave = escapar(valores.front());
    for (size_t i = 1; i < valores.size(); ++i)
        chave += "|" + escapar(valores[i]);
    return chave;
}

// Undoes montarChaveHomologacaoBoleto: the text up to an unescaped separator is one field. Empty
// fields count, so a||b gives three fields and a| gives two, the last one empty.
std::vector<std::string> SepararChaveHomologacao(const std::string& Chave) {
    std::vector<std::string> campos;
    if (Chave.empty())
        return campos;
    std::string atual;
    for (size_t i = 0; i < Chave.size(); ++i) {
        const char ch = Chave[i];
        // Both keys of a comparison are split here, so a value that differs only in its line
        // breaks does not count as changed.
        if (ch == '\r' || ch == '\n')
            continue;
        // The character after a backslash is taken as it is, which keeps an escaped separator
        // inside the field. A backslash at the very end has nothing to escape and is kept as text.
        if (ch == '\\' && i + 1 < Chave.size()) {
            atual += Chave[++i];
        } else if (ch == '|') {
            campos.push_back(std::move(atual));
            atual.clear();
        } else {
            atual += ch;
        }
    }
    campos.push_back(std::move(atual));
    return campos;
}

std::vector<TDivergenciaHomologacao> CompararChavesHomologacao(const std::string& Antiga,
                                                               const std::string& Nova) {
    const std::vector<std::string> antigos = SepararChaveHomologacao(Antiga);
    const std::vector<std::string> novos = SepararChaveHomologacao(Nova);
    std::vector<TDivergenciaHomologacao> r;
    // With different field counts the positions no longer match, so no field is compared. The
    // numbers stored are separators, one less than the fields: 58 fields give 57 and an empty key
    // gives -1. The cast to a signed type comes before the subtraction because size() is unsigned
    // and 0 - 1 would wrap.
    if (antigos.size() != novos.size()) {
        r.push_back({kDivergenciaQuantidade, std::to_string(static_cast<long>(antigos.size()) - 1),
                     std::to_string(static_cast<long>(novos.size()) - 1)});
        return r;
    }
    const auto& rotulos = RotulosChaveHomologacao();
    for (size_t i = 0; i < novos.size() && i < rotulos.size(); ++i)
        if (antigos[i] != novos[i])
            r.push_back({rotulos[i], antigos[i], novos[i]});
    return r;
}

// Only a null correspondent account falls back to the default one. existemDivergenciasHomologacao
// has to be asked with this same account, since the divergences are stored under it.
double ContaCorrenteHomologacao(const TLinhaBoleto& Titulo) {
    return Titulo["SEQ_CONTA_CORRESPONDENTE"].IsNull() ? Titulo.Numero("SEQ_CONTA_CORRENTE_DEFAULT")
                                                       : Titulo.Numero("SEQ_CONTA_CORRESPONDENTE");
}

THomologacaoSituacao validarHomologacaoBoleto(const TDadosChaveHomologacao& Dados) {
    const TLinhaBoleto& t = Dados.Titulo;
    TContaEspecieTitulo c{};
    c.conta = ContaCorrenteHomologacao(t);
    c.especie = t.Numero("ID_ESPECIE_COBRANCA");
    c.titulo = t.Numero("SEQUENCIAL_TITULO_RECEBER");
    // Deleted before the homologation row is read, so that the early returns below, without a row
    // or while homologating, leave no divergences of an earlier run behind.
    excluirDivergencias(c);

    auto q = consulta("SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, VERSAO_CHAVE_BOLETO "
                      "FROM DURNA_FIN.HOMOLOGACAO_BOLETO WHERE ID_ESPECIE_COBRANCA = :ESPECIE "
                      "AND SEQUENCIAL_CONTA_CORRENTE = :CONTA");
    q->ParamByName("ESPECIE").SetAsFloat(c.especie);
    q->ParamByName("CONTA").SetAsFloat(c.conta);
    q->Open();
    if (q->Eof())
        return THomologacaoSituacao::SemHomologacao;
    // The row is copied before the query closes, because its fields are read further down.
    const TLinhaBoleto h = LinhaDoDataSet(*q);
    q->Close();

    // A missing or zero version counts as 1, the one layout built here. For another version the
    // key stays empty, and a homologated account returns without a comparison.
    std::string versao = h.Texto("VERSAO_CHAVE_BOLETO");
    if (versao.empty() || versao == "0")
        versao = "1";
    const std::string chave = versao == "1" ? montarChaveHomologacaoBoleto(Dados) : "";
    const std::string homologado = rtl::Trim(h.Texto("HOMOLOGADO"));
    // While the situation is blank or 0, each checked title overwrites the stored key, so the
    // latest one becomes the reference once the account is homologated. The key goes to the table
    // through EmbaralhaTexto in mode E and is read back below in mode D.
    if (homologado.empty() || homologado == "0") {
        gravarChaveHomologacao(h, c, chave.empty() ? "" : EmbaralhaTexto("E", chave, ""), versao);
        vcl::Application->MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.",
                                     vcl::MB_OK | vcl::MB_ICONWARNING);
        return THomologacaoSituacao::EmHomologacao;
    }
    if (versao != "1")
        return THomologacaoSituacao::Homologada;
    const std::string guardada = h.Texto("CHAVE_BOLETO");
    const std::string antiga = guardada.empty() ? "" : EmbaralhaTexto("D", guardada, "");
    const std::vector<TDivergenciaHomologacao> divergencias = CompararChavesHomologacao(antiga, chave);
    for (const TDivergenciaHomologacao& d : divergencias)
        inserirDivergencia(c, d);
    // A single divergence can also be an ordinary changed field, so its name is tested too;
    // ordinary changes are recorded without a message.
    if (divergencias.size() == 1 && divergencias.front().Campo == kDivergenciaQuantidade)
        vcl::Application->MessageBox(
            "Houve Alteração na quantidade de registro que compõem a chave de homologação!", ".:: Erro ::.",
            vcl::MB_OK | vcl::MB_ICONWARNING);
    return THomologacaoSituacao::Homologada;
}

bool existemDivergenciasHomologacao(double SequencialContaCorrente, double IdEspecieCobranca,
                                    double SequencialTituloReceber) {
    // COUNT returns a row even when nothing matches, so the result is read without testing Eof.
    auto q = consulta("SELECT COUNT(1) QTDE FROM DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO "
                      "WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND ID_ESPECIE_COBRANCA = :ESPECIE "
                      "AND SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q->ParamByName("CONTA").SetAsFloat(SequencialContaCorrente);
    q->ParamByName("ESPECIE").SetAsFloat(IdEspecieCobranca);
    q->ParamByName("TITULO").SetAsFloat(SequencialTituloReceber);
    q->Open();
    return q->FieldByName("QTDE")->AsFloat() > 0;
}
