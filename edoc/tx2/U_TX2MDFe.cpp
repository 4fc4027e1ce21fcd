/*
 * Writes an MDF-e as TX2 text: the header first, then blocks of field lines between an include and
 * a save command, filled from tag queries bound to the manifest's id. gerarTX2MDFe drives it: it
 * forms the hash, reads the access key with the header, works out which technical notes are in
 * force and passes those flags to the block queries. Flat blocks go through one shared loop, while
 * unloading cities and insurances nest their details inside the parent block. The finished list
 * stays on the record for the caller, and a copy is stored on the MDF-e.
 */
#include "edoc/tx2/U_TX2MDFe.h"

#include <cmath>

#include "edoc/U_NFeRotinas.h"
#include "edoc/tx2/TagsMDFeSQL.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The lot comes from a sequence: a whole number, written without separators.
std::string NumeroLoteMDFe(double lote) {
    // Rounding to an integer first keeps decimals out of the text: 15.0 gives "15", where
    // std::to_string on the double would give "15.000000".
    return std::to_string(std::llround(lote));
}

} // namespace

TTX2MDFe::TTX2MDFe(rtl::TComponent* owner) : rtl::TComponent(owner) {
    // Only names the query, binds it to the database and sets its text; nothing is opened here, so
    // the builder can be created before there is any MDF-e to read.
    auto cria = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TQuery>(this);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        return q;
    };
    Q_TagsMDFe = cria("Q_TagsMDFe", tagsmdfe::Cabecalho());
    Q_TagsMDFeMunicipioCarregamento =
        cria("Q_TagsMDFeMunicipioCarregamento", tagsmdfe::MunicipioCarregamento());
    Q_TagsMDFePercurso = cria("Q_TagsMDFePercurso", tagsmdfe::Percurso());
    Q_TagsMunicipioDescarga = cria("Q_TagsMunicipioDescarga", tagsmdfe::MunicipioDescarga());
    Q_TagsMDFeCTe = cria("Q_TagsMDFeCTe", tagsmdfe::CTe());
    Q_TagsMDFeCT = cria("Q_TagsMDFeCT", tagsmdfe::CT());
    Q_TagsMDFeNFe = cria("Q_TagsMDFeNFe", tagsmdfe::NFe());
    Q_TagsMDFeNF = cria("Q_TagsMDFeNF", tagsmdfe::NF());
    Q_TagsMDFeLacre = cria("Q_TagsMDFeLacre", tagsmdfe::Lacre());
    Q_TagsMDFeModalRodoviario = cria("Q_TagsMDFeModalRodoviario", tagsmdfe::ModalRodoviario());
    Q_TagsMDFeCiotRodoviario = cria("Q_TagsMDFeCiotRodoviario", tagsmdfe::CiotRodoviario());
    Q_TagsMDFeCondutor = cria("Q_TagsMDFeCondutor", tagsmdfe::Condutor());
    Q_TagsMDFeReboque = cria("Q_TagsMDFeReboque", tagsmdfe::Reboque());
    Q_TagsMDFeValePedagio = cria("Q_TagsMDFeValePedagio", tagsmdfe::ValePedagio());
    Q_TagsMDFeContratante = cria("Q_TagsMDFeContratante", tagsmdfe::Contratante());
    Q_TagsMDFeSeguro = cria("Q_TagsMDFeSeguro", tagsmdfe::Seguro());
    Q_TagsMDFeAverbacao = cria("Q_TagsMDFeAverbacao", tagsmdfe::Averbacao());
    Q_TagsMDFeInfPag = cria("Q_TagsMDFeInfPag", tagsmdfe::InfPag());
    Q_TagsMDFeComp = cria("Q_TagsMDFeComp", tagsmdfe::Comp());
    Q_TagsMDFeInfPrazo = cria("Q_TagsMDFeInfPrazo", tagsmdfe::InfPrazo());
    // The CSRT stays out of the window's parameter query: it is read only to form the hash.
    csrt_ = cria("Q_CSRTMDFe", "SELECT P.CSRT_RESP_TECNICO, M.CHAVE_ACESSO FROM DURNA_FIS.MDFE M"
                               " JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA"
                               " WHERE M.ID_MDFE = :ID_MDFE");
    modelo_ = cria("Q_ModeloMDFe", "SELECT M.CODIGO_EMPRESA, TO_CHAR(M.MODELO) MODELO FROM DURNA_FIS.MDFE M"
                                   " WHERE M.ID_MDFE = :ID_MDFE");
}

// Tells whether a technical note is already in force for this MDF-e, looking up its start date by
// the document's model and company and the first letter of the environment, "P" when none is set.
bool TTX2MDFe::notaTecnicaVigenteMDFe(const std::string& codigo, double versao, double id_mdfe) {
    rtl::TDateTime vigencia = rtl::EncodeDate(2021, 1, 1);
    {
        rtl::ScopeExit fecha([&] { modelo_->Close(); });
        abrirTagsTX2(*modelo_, {{"ID_MDFE", static_cast<int32_t>(id_mdfe)}});
        // With no row for the id the date keeps its starting value of 2021-01-01, which the final
        // test reads as not in force.
        if (!modelo_->IsEmpty())
            vigencia = dataVigenciaNotaTecnica(codigo, modelo_->FieldByName("MODELO")->AsString(),
                                               ambiente.empty() ? "P" : rtl::Copy(ambiente, 1, 1), versao,
                                               modelo_->FieldByName("CODIGO_EMPRESA")->AsFloat());
    }
    // The first comparison is strict because 2021-01-01 stands for "no date found". A note
    // starting on 2022-04-01 gives false on 2022-03-31 by the server's clock and true from
    // 2022-04-01 on.
    return vigencia > rtl::EncodeDate(2021, 1, 1) && vigencia <= DataHoraServidor();
}

bool TTX2MDFe::notaTecnica2021001VigenteMDFe(double id_mdfe) {
    return notaTecnicaVigenteMDFe("2021.001", 1.01, id_mdfe);
}

// An empty result means that no hash goes out. That happens without a parameter query, when the
// company's switch is not 1, when the MDF-e has no row, or when the key or the CSRT is missing.
// The parameter query is left open for its owner; the CSRT query is closed on leaving.
std::string TTX2MDFe::hashResponsavel(const TMDFe& mdfe) {
    if (!Q_Parametros)
        return {};
    if (!Q_Parametros->Active())
        Q_Parametros->Open();
    if (Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value().AsInteger(0) != 1)
        return {};
    rtl::ScopeExit fecha([&] { csrt_->Close(); });
    abrirTagsTX2(*csrt_, {{"ID_MDFE", mdfe.id_mdfe}});
    if (csrt_->IsEmpty())
        return {};
    const std::string chave = csrt_->FieldByName("CHAVE_ACESSO")->AsString();
    const std::string csrt = csrt_->FieldByName("CSRT_RESP_TECNICO")->AsString();
    if (rtl::Trim(chave).empty() || csrt.empty())
        return {};
    return hashCSRT(csrt, chave);
}

// Adds one block per row, in the query's order; a query without rows adds nothing. The query is
// closed on leaving, also when an exception passes through, so it can be opened again with other
// parameters, as the unloading cities need.
void TTX2MDFe::blocos(TMDFe& mdfe, db::TQuery& q, const char* abre, const char* fecha,
                      const std::vector<std::pair<const char*, int32_t>>& extras) {
    rtl::ScopeExit fechaQuery([&] { q.Close(); });
    TParametrosTX2 parametros{{"ID_MDFE", mdfe.id_mdfe}};
    // The extras join ID_MDFE in the same list: with {"NT_2021_001", 1} the query receives the id
    // and the flag 1. Their names must match parameters in that query's text.
    parametros.insert(parametros.end(), extras.begin(), extras.end());
    abrirTagsTX2(q, parametros);
    for (q.First(); !q.Eof(); q.Next())
        adicionarBlocoTX2(*mdfe.MDFe, abre, q, fecha);
}

// Writes the unloading cities with their documents nested inside. The city query stays open and
// keeps its position while the four document queries are opened and closed for the current row.
void TTX2MDFe::descargas(TMDFe& mdfe) {
    db::TQuery& q = *Q_TagsMunicipioDescarga;
    rtl::ScopeExit fecha([&] { q.Close(); });
    abrirTagsTX2(q, {{"ID_MDFE", mdfe.id_mdfe}});
    for (q.First(); !q.Eof(); q.Next()) {
        mdfe.MDFe->Add("incluirinfMunDescarga");
        adicionarCamposTX2(*mdfe.MDFe, q);
        // The city code read from the row selects its documents; a blank or non-numeric code
        // becomes 0 instead of raising an error.
        const auto cidade =
            static_cast<int32_t>(rtl::StrToIntDef(q.FieldByName("cMunDescarga_46")->AsString(), 0));
        const std::vector<std::pair<const char*, int32_t>> naCidade = {{"CODIGO_MUNICIPIO_IBGE", cidade}};
        blocos(mdfe, *Q_TagsMDFeCTe, "incluirinfCTe", "salvarinfCTe", naCidade);
        blocos(mdfe, *Q_TagsMDFeCT, "incluirinfCT", "salvarinfCT", naCidade);
        blocos(mdfe, *Q_TagsMDFeNFe, "incluirinfNFe", "salvarinfNFe", naCidade);
        blocos(mdfe, *Q_TagsMDFeNF, "incluirinfNF", "salvarinfNF", naCidade);
        // The save command comes after the documents, so that they fall inside their own city's
        // block.
        mdfe.MDFe->Add("salvarinfMunDescarga");
    }
}

void TTX2MDFe::seguros(TMDFe& mdfe) {
    db::TQuery& q = *Q_TagsMDFeSeguro;
    db::TQuery& a = *Q_TagsMDFeAverbacao;
    // Covers both queries, since an exception inside the loop can leave the detail query open
    // along with the insurance one.
    rtl::ScopeExit fecha([&] {
        a.Close();
        q.Close();
    });
    abrirTagsTX2(q, {{"ID_MDFE", mdfe.id_mdfe}});
    for (q.First(); !q.Eof(); q.Next()) {
        mdfe.MDFe->Add("incluirseg");
        adicionarCamposTX2(*mdfe.MDFe, q);
        // The endorsements are read by the insurance's own id, not by the MDF-e's, so they are
        // reopened for each insurance row and written before its save command.
        abrirTagsTX2(a, {{"ID_MDFE_SEGURO",
                          static_cast<int32_t>(q.FieldByName("ID_MDFE_SEGURO")->Value().AsInteger(0))}});
        for (a.First(); !a.Eof(); a.Next())
            adicionarBlocoTX2(*mdfe.MDFe, "INCLUIRNAVER", a, "SALVARNAVER");
        a.Close();
        mdfe.MDFe->Add("salvarseg");
    }
}

// Builds the whole text in a fixed order, header first. An exception on the way leaves the list on
// the record, as far as it got, and skips the storing of the copy.
void TTX2MDFe::gerarTX2MDFe(TMDFe& mdfe, double numeroLote) {
    mdfe.MDFe = new rtl::TStringList(); // the caller owns and frees it
    const std::string hash = hashResponsavel(mdfe);
    {
        rtl::ScopeExit fecha([&] { Q_TagsMDFe->Close(); });
        // Closed before the parameters change, so that Open runs the query for this MDF-e and not
        // over an earlier result.
        Q_TagsMDFe->Close();
        Q_TagsMDFe->ParamByName("ID_MDFE").SetAsInteger(mdfe.id_mdfe);
        // A missing hash is passed as null rather than as empty text.
        Q_TagsMDFe->ParamByName("hashCSRT").SetValue(hash.empty() ? rtl::Variant() : rtl::Variant(hash));
        Q_TagsMDFe->Open();
        // Copy counts from 1, so this skips the four characters before the key and takes the next
        // 44: positions 5 to 48. An ID_3 of four characters or fewer gives an empty key, and the
        // build stops before any line is written.
        mdfe.chave_acesso = rtl::Copy(Q_TagsMDFe->FieldByName("ID_3")->AsString(), 5, 44);
        if (rtl::Trim(mdfe.chave_acesso).empty())
            throw rtl::Exception(TextosTX2::kChaveNaoGerada);
        rtl::TStrings& l = *mdfe.MDFe;
        l.Add("incluirenviMDFe");
        l.Add("idLote=" + NumeroLoteMDFe(numeroLote));
        l.Add("versao=3.00");
        adicionarCamposTX2(l, *Q_TagsMDFe);
        l.Add("salvarenviMDFe");

        // The flags are worked out once and passed as 1 or 0, because the block queries take them
        // as integer parameters; several blocks below share the same value.
        const int32_t nt2021001 = notaTecnica2021001VigenteMDFe(mdfe.id_mdfe) ? 1 : 0;
        const int32_t nt2021002 = notaTecnicaVigenteMDFe("2021.002", 1.02, mdfe.id_mdfe) ? 1 : 0;
        const int32_t nt2022001 = notaTecnicaVigenteMDFe("2022.001", 1.00, mdfe.id_mdfe) ? 1 : 0;

        blocos(mdfe, *Q_TagsMDFeMunicipioCarregamento, "incluirinfMunCarrega", "salvarinfMunCarrega");
        blocos(mdfe, *Q_TagsMDFePercurso, "incluirinfPercurso", "salvarinfPercurso");
        descargas(mdfe);
        blocos(mdfe, *Q_TagsMDFeLacre, "incluirlacres", "salvarlacres");
        blocos(mdfe, *Q_TagsMDFeModalRodoviario, "incluirRodo", "salvarRodo", {{"NT_2021_001", nt2021001}});
        blocos(mdfe, *Q_TagsMDFeCiotRodoviario, "INCLUIRINFCIOT", "SALVARINFCIOT");
        blocos(mdfe, *Q_TagsMDFeCondutor, "incluircondutor", "salvarcondutor");
        blocos(mdfe, *Q_TagsMDFeReboque, "incluirveicReboque", "salvarveicReboque");
        blocos(mdfe, *Q_TagsMDFeValePedagio, "incluirdisp", "salvardisp", {{"NT_2021_001", nt2021001}});
        blocos(mdfe, *Q_TagsMDFeContratante, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE",
               {{"NT_2022_001", nt2022001}});
        seguros(mdfe);
        blocos(mdfe, *Q_TagsMDFeInfPag, "incluirinfPag", "salvarinfPag",
               {{"NT_2021_001", nt2021001}, {"NT_2021_002", nt2021002}, {"NT_2022_001", nt2022001}});
        blocos(mdfe, *Q_TagsMDFeComp, "incluirComp", "salvarComp");
        blocos(mdfe, *Q_TagsMDFeInfPrazo, "incluirinfPrazo", "salvarinfPrazo");
    }
    // Runs once the text is complete and the header query is closed.
    gravarTX2MDFe(mdfe);
}

// A failure here doesn't reach the caller, so the text in the record remains usable even when the
// copy could not be stored.
void gravarTX2MDFe(const TMDFe& mdfe) {
    try {
        // Update and COMMIT travel in one block and one execution. The COMMIT ends the session's
        // current transaction, not just this update.
        auto q =
            NewQuery({"BEGIN UPDATE DURNA_FIS.MDFE SET ARQUIVO_TX2 = :arquivo_tx2 WHERE ID_MDFE = :id_mdfe;"
                      " COMMIT; END;"});
        // A record without a list is stored as an empty text instead of dereferencing a null
        // pointer.
        q->ParamByName("arquivo_tx2").SetAsMemo(mdfe.MDFe ? mdfe.MDFe->Text() : std::string());
        q->ParamByName("id_mdfe").SetAsFloat(mdfe.id_mdfe);
        q->ExecSQL();
    } catch (const std::exception&) {
        // the send goes on without the copy
    }
}
