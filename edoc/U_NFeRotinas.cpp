/*
 * Reads single facts about a note, moves its situation around a send and adds the e-mail lines to
 * the text that is sent. The small readers share one helper that returns the first column of a
 * row, and the simple situation changes share another that adds a fixed text to database errors.
 * Claiming notes for sending is all or nothing: either the whole selection is claimed, or the
 * notes claimed so far get their earlier situation back. The e-mail routines look up addresses by
 * note id, join them into lists and append lines to the string list the note carries, which must
 * exist beforehand.
 */
#include "edoc/U_NFeRotinas.h"

#include <memory>
#include <utility>
#include <vector>

#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The first column of the note's row, Null when there is none.
rtl::Variant ValorDaNota(const std::string& sql, double id) {
    // The SQL passed in must use the parameter name :id_nota_fiscal, since that is the one bound
    // here. Callers cannot tell a missing row from a NULL column, as both come back Null.
    auto q = NewQuery({sql});
    q->ParamByName("id_nota_fiscal").SetAsFloat(id);
    q->Open();
    return q->IsEmpty() ? rtl::Variant() : q->Fields()[0]->Value();
}

// The statement must name its parameter :id_nota and carry its own COMMIT, as none is issued here.
// Only rtl::Exception gets the text in `erro` put in front; other exception types pass through
// unchanged.
void Executa(const std::string& sql, double id, const char* erro) {
    try {
        auto q = NewQuery({sql});
        q->ParamByName("id_nota").SetAsFloat(id);
        q->ExecSQL();
    } catch (const rtl::Exception& E) {
        throw rtl::Exception(std::string(erro) + "\r" + E.Message);
    }
}

} // namespace

double tipoDocumentoNFe(double id_nota_fiscal) {
    // The fallback of 0 means an unknown note reads the same as a stored type 0, which
    // SelectionMixesEntryAndReturn counts as an entry.
    return ValorDaNota(
               "SELECT TIPO_DOCUMENTO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id_nota_fiscal",
               id_nota_fiscal)
        .AsFloat(0);
}

std::string modeloDocumentoNFe(double id_nota_fiscal) {
    // The LEFT JOIN keeps notes that have no model, and NVL turns those into "55".
    rtl::Variant v = ValorDaNota("SELECT NVL(M.CODIGO, '55') MODELO FROM DURNA_NFE.NOTA_FISCAL NF"
                                 " LEFT JOIN DURNA_FIS.MODELO_DOCUMENTO_EFD M"
                                 " ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD"
                                 " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal",
                                 id_nota_fiscal);
    // NVL cannot help when the note itself is absent, because no row comes back; this second
    // fallback gives "55" for that case too.
    return v.IsNull() ? "55" : v.AsString();
}

double empresaDaNotaFiscal(double id_nota_fiscal) {
    return ValorDaNota(
               "SELECT CODIGO_EMPRESA FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id_nota_fiscal",
               id_nota_fiscal)
        .AsFloat(0);
}

std::string cnpjIntermediadorNotaFiscal(double id_nota_fiscal) {
    // The inner JOIN gives no row when the note's category is empty or unmatched, so that case
    // looks the same as a missing note.
    return ValorDaNota("SELECT CP.CNPJ_INTERMEDIADOR FROM DURNA_NFE.NOTA_FISCAL NF"
                       " JOIN DURNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"
                       " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal",
                       id_nota_fiscal)
        .AsString();
}

// Same lookup, with the answer delivered through the first argument for callers that need that
// form.
void cnpjIntermediadorNotaFiscal(std::string& Result, double id_nota_fiscal) {
    Result = cnpjIntermediadorNotaFiscal(id_nota_fiscal);
}

std::string identificacaoPerfilNotaFiscal(double id_nota_fiscal) {
    return ValorDaNota("SELECT CP.IDENTIFICACAO_PERFIL FROM DURNA_NFE.NOTA_FISCAL NF"
                       " JOIN DURNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"
                       " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal",
                       id_nota_fiscal)
        .AsString();
}

void identificacaoPerfilNotaFiscal(std::string& Result, double id_nota_fiscal) {
    Result = identificacaoPerfilNotaFiscal(id_nota_fiscal);
}

rtl::TDateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                       const std::string& ambiente, double versao, double empresa) {
    // The function is called through DUAL, which yields one row, so the field is read without an
    // IsEmpty test. Binding is by name: the order of the C++ arguments differs from the order of
    // the SQL ones.
    auto q = NewQuery({"SELECT DURNA_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO,"
                       " :VERSAO, :AMBIENTE) DATA_VIGENCIA FROM DUAL"});
    q->ParamByName("CODTECNICO").SetAsString(codigo);
    q->ParamByName("EMPRESA").SetAsFloat(empresa);
    q->ParamByName("MODELO_DOCUMENTO").SetAsString(modelo);
    q->ParamByName("VERSAO").SetAsFloat(versao);
    q->ParamByName("AMBIENTE").SetAsString(ambiente);
    q->Open();
    return q->FieldByName("DATA_VIGENCIA")->AsDateTime();
}

void setarSituacaoNFeProcessamento(double id_nota) {
    // Besides the situation, this stores the database user as the one who transmitted. It does not
    // check the previous situation, unlike reservarNFeParaEnvio.
    Executa("BEGIN UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
            " WHERE ID_NOTA_FISCAL = :id_nota; COMMIT; END;",
            id_nota, TextosNFe::kErroProcessamento);
}

void reservarNFeParaEnvio(db::TDataSet& notas) {
    // The claim is one statement, so of two sends at once only one finds the note as it read it; the
    // other leaves the note to it, and gives back the notes it claimed before.
    std::vector<std::pair<double, rtl::Variant>> reservadas;
    // Notes enter this list only after their claim succeeded, paired with the situation they had,
    // so the undo below never touches the note that failed.
    try {
        for (notas.First(); !notas.Eof(); notas.Next()) {
            const double id = notas.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            // This is the situation as the dataset read it, perhaps some time ago. The UPDATE
            // compares it with the row as it is now, which is how a change made in between is
            // noticed.
            const rtl::Variant situacao = notas.FieldByName("SITUACAO")->Value();
            // NVL on both sides is needed because in Oracle NULL = NULL is not true, so a note
            // without a situation could never be claimed. If two sends both read "D", the first
            // sets "P"; the second then compares "P" with "D" and updates 0 rows.
            auto q =
                NewQuery({"UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
                          " WHERE ID_NOTA_FISCAL = :id_nota AND NVL(SITUACAO, ' ') = NVL(:situacao, ' ')"});
            q->ParamByName("id_nota").SetAsFloat(id);
            q->ParamByName("situacao").SetValue(situacao);
            q->ExecSQL();
            // Zero rows means the note changed or vanished since it was read. Throwing here stops
            // the loop and starts the undo of the earlier claims.
            if (q->RowsAffected() != 1)
                throw rtl::Exception(
                    rtl::Format(TextosNFe::kEmEnvio, notas.FieldByName("NUMERO_DOCUMENTO")->AsString()));
            reservadas.emplace_back(id, situacao);
        }
    } catch (...) {
        // Each note gets back its own earlier situation, which may be Null and may differ from
        // note to note, so one common value would not do.
        for (const auto& [id, situacao] : reservadas) {
            auto q = NewQuery(
                {"UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = :situacao WHERE ID_NOTA_FISCAL = :id_nota"});
            q->ParamByName("situacao").SetValue(situacao);
            q->ParamByName("id_nota").SetAsFloat(id);
            q->ExecSQL();
        }
        // Rethrows the original exception, so the caller still sees which note was being sent.
        throw;
    }
}

void setarSituacaoNFeDigitacao(double id_nota) {
    Executa(
        "BEGIN UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :id_nota; COMMIT; END;",
        id_nota, TextosNFe::kErroDigitacao);
}

void setarFormaEmissaoNFe(double id_nota, int forma, const std::string& motivoContingencia) {
    try {
        // Arguments are passed by name, so the call does not depend on their order in the
        // procedure.
        auto q = NewQuery({"BEGIN DURNA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(p_id_nota => :p_id_nota,"
                           " p_forma_emissao => :p_forma_emissao, p_justificativa => :p_justificativa);"
                           " COMMIT; END;"});
        q->ParamByName("p_id_nota").SetAsFloat(id_nota);
        q->ParamByName("p_forma_emissao").SetAsInteger(forma);
        q->ParamByName("p_justificativa").SetAsString(motivoContingencia);
        q->ExecSQL();
    } catch (const rtl::Exception& E) {
        throw rtl::Exception(TextosNFe::kErroFormaEmissao + E.Message);
    }
}

void buscarEmailsNFe(int32_t id_nota, std::string& destinatarios, std::string& numero,
                     std::string& transportadora) {
    // The literal 'D' or 'T' tells recipient rows from carrier rows and is unrelated to EE.TIPO,
    // which filters the kind of address. UNION ALL keeps duplicates, so an address registered for
    // both parties reaches both lists.
    auto q = NewQuery({"SELECT 'D' TIPO, EE.EMAIL, NF.NUMERO NUMERO_DOCUMENTO FROM DURNA_NFE.NOTA_FISCAL NF"
                       " JOIN DURNA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"
                       " WHERE NF.ID_NOTA_FISCAL = :id_nota AND EE.TIPO = 'FA'"
                       " UNION ALL"
                       " SELECT 'T' TIPO, EE.EMAIL, NF.NUMERO NUMERO_DOCUMENTO FROM DURNA_NFE.NOTA_FISCAL NF"
                       " JOIN DURNA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = NF.ID_ENTIDADE_TRANSP"
                       " WHERE NF.ID_NOTA_FISCAL = :id_nota AND EE.TIPO = 'FA'"});
    q->ParamByName("id_nota").SetAsInteger(id_nota);
    q->Open();
    // Adds a comma only when the list already has content: "" plus " a " gives "a", and adding "b"
    // then gives "a,b".
    auto junta = [](std::string& lista, const std::string& email) {
        lista = rtl::Trim(lista);
        lista += (lista.empty() ? "" : ",") + rtl::Trim(email);
    };
    // The lists are appended to, not cleared, so callers pass empty strings. With no address found
    // the loop does not run and `numero` keeps the caller's value.
    for (; !q->Eof(); q->Next()) {
        junta(q->FieldByName("TIPO")->AsString() == "D" ? destinatarios : transportadora,
              q->FieldByName("EMAIL")->AsString());
        numero = q->FieldByName("NUMERO_DOCUMENTO")->AsString();
    }
}

namespace {

// The recipient and carrier lines of a note's TX2, then its subject and text; nothing without an address.
void AdicionaLinhasEmail(TNFe& nota, const std::string& destinatarios, const std::string& transportadora,
                         const std::string& assunto, const std::string& texto, bool anexaPdf) {
    const bool temDest = !rtl::Trim(destinatarios).empty();
    const bool temTransp = !rtl::Trim(transportadora).empty();
    // The carrier is copied through EmailCCo only when there is also a recipient. On its own it
    // takes the EmailDestinatario line, so the message still has a main address.
    if (temDest && temTransp) {
        nota.NFe->Add("EmailDestinatario=" + destinatarios);
        nota.NFe->Add("EmailCCo=" + transportadora);
    } else if (temDest) {
        nota.NFe->Add("EmailDestinatario=" + destinatarios);
    } else if (temTransp) {
        nota.NFe->Add("EmailDestinatario=" + transportadora);
    }
    // Without any address the subject, text and attachment lines are left out as well, and the
    // list stays as it was.
    if (!temDest && !temTransp)
        return;
    nota.NFe->Add("Assunto=" + assunto);
    nota.NFe->Add("Texto=" + texto);
    if (anexaPdf)
        nota.NFe->Add("AnexaPDF=1");
}

} // namespace

void adicionarEmailNFe(TNFe& nota) {
    std::string destinatarios, numero, transportadora;
    buscarEmailsNFe(nota.id_nota, destinatarios, numero, transportadora);
    // The comma-separated lists go in as they were built, and the last argument asks for the
    // AnexaPDF line.
    AdicionaLinhasEmail(nota, destinatarios, transportadora, "NOTA FISCAL ELETRÔNICA : " + numero,
                        "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", true);
}

void adicionarEmailNFSe(TNFe& nota) {
    std::string destinatarios, numero, transportadora;
    buscarEmailsNFe(nota.id_nota, destinatarios, numero, transportadora);
    // The NFS-e service separates addresses by semicolons.
    const rtl::TReplaceFlags todas = {rtl::rfReplaceAll};
    // Turns "a,b" into "a;b" in both lists; rfReplaceAll is needed because a list may hold more
    // than one comma. No AnexaPDF line is added for this kind of note.
    AdicionaLinhasEmail(nota, rtl::StringReplace(destinatarios, ",", ";", todas),
                        rtl::StringReplace(transportadora, ",", ";", todas),
                        "NOTA FISCAL DE SERVICO ELETRONICA : " + numero,
                        "Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ", false);
}

bool SelectionMixesEntryAndReturn(db::TDataSet& query) {
    bool entrada = false, devolucao = false;
    for (query.First(); !query.Eof(); query.Next()) {
        // A Null type becomes -1, which counts as neither entry nor return; reading it as 0 would
        // wrongly count it as an entry.
        const int64_t tipo = query.FieldByName("TIPO_DOCUMENTO")->Value().AsInteger(-1);
        entrada = entrada || tipo == 0;
        devolucao = devolucao || tipo == 1;
    }
    // Leaves the dataset on its first row, not on the row the caller had selected. Types 0, 0, 1
    // give true, while 0, 0 or an empty selection gives false.
    query.First();
    return entrada && devolucao;
}
