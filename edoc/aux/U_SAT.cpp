/*
 * Sends sales receipts to a document manager service over HTTP, then consults, prints and cancels
 * them there. A TSAT loads the settings of one receipt or point of sale, while the queries and the
 * HTTP client sit in the shared F_SAT, created on demand and deleted by the TSAT destructor.
 * Sending builds a tagged text from the queries, posts it, stores it on the receipt, reads the
 * reply, then consults the service to update the receipt and prints it. Replies are delimited
 * text, so the delimiter from the settings is needed before any of them can be read.
 */
#include "edoc/aux/U_SAT.h"

#include <cmath>
#include <optional>

#include "edoc/aux/SATSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/net/URLParts.h"
#include "platform/print/Printing.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

TF_SAT* F_SAT = nullptr;

namespace {

constexpr const char* kCaminhoSAT = "/ManagerAPIWeb/nfce/";
// Status codes are compared as text, so the leading zero counts: "6000" would not match.
constexpr const char* kStatusEmitidoSAT = "06000";
constexpr const char* kStatusCanceladoSAT = "07000";

// The new query belongs to dono and has no connection yet; PrepararPDVSAT must run before it is
// opened.
db::TFDQuery* ConsultaSAT(TF_SAT* dono, const char* nome, const char* sql) {
    auto* q = rtl::NewOwned<db::TFDQuery>(dono);
    q->SetName(nome);
    q->SQL().SetText(sql);
    return q;
}

void PrepararPDVSAT(db::TFDQuery& q) {
    // Closed first, so the connection and the parameters change on an inactive query and the next
    // Open reads fresh rows.
    q.Close();
    q.SetConnection(&ConexaoPDV());
}

// The character at the same position of the target list replaces each one of the source list.
const std::pair<const char*, const char*> kTrocasSAT[] = {
    {"á", "a"}, {"ç", "c"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"à", "a"},
    {"è", "e"}, {"ì", "i"}, {"ò", "o"}, {"ù", "u"}, {"â", "a"}, {"ê", "e"}, {"î", "i"},
    {"ô", "o"}, {"û", "u"}, {"ã", "a"}, {"õ", "o"}, {"ë", "e"}, {"ü", "u"}, {"Á", "A"},
    {"Ç", "C"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"À", "A"}, {"È", "E"},
    {"Ì", "I"}, {"Ò", "O"}, {"Ù", "U"}, {"Â", "A"}, {"Ê", "E"}, {"Î", "I"}, {"Ô", "O"},
    {"Û", "U"}, {"Ã", "A"}, {"Õ", "O"}, {"Ë", "E"}, {"Ü", "U"}, {"º", "."}, {"ª", "."}};

// Keeps only ASCII digits, dropping punctuation: "12.345/0001" becomes "123450001". Text without
// digits gives an empty string.
std::string DigitosSAT(const std::string& s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9')
            d += c;
    return d;
}

} // namespace

std::string IdCupomSAT(double id_cupom) {
    // Rounds to a whole number before making the text, because std::to_string on the double itself
    // would turn 1234 into "1234.000000". The result serves as the integration id sent to the
    // service and as a query parameter.
    return std::to_string(std::llround(id_cupom));
}

// Has no owner, so whoever creates it must delete it; the components made here belong to it in
// turn. The receipt query exists twice with the same SQL, once for each kind of connection a TSAT
// can be asked to use.
TF_SAT::TF_SAT() : rtl::TComponent(nullptr) {
    SetName("F_SAT");
    IdHTTP1 = rtl::NewOwned<net::TIdHTTP>(this);
    Q_PDV_CUPOM = ConsultaSAT(this, "Q_PDV_CUPOM", SATSQL::PdvCupom);
    Q_PDV_CUPOM_DBE = rtl::NewOwned<db::TQuery>(this);
    Q_PDV_CUPOM_DBE->SetName("Q_PDV_CUPOM_DBE");
    Q_PDV_CUPOM_DBE->SetDatabaseName("Data_Base");
    Q_PDV_CUPOM_DBE->SQL().SetText(SATSQL::PdvCupom);
    Q_PARAMETRO_PDV = ConsultaSAT(this, "Q_PARAMETRO_PDV", SATSQL::ParametroPdv);
    Q_TagsSAT = ConsultaSAT(this, "Q_TagsSAT", SATSQL::TagsSAT);
    Q_TagsSatItem = ConsultaSAT(this, "Q_TagsSatItem", SATSQL::TagsSatItem);
    Q_TagsSAT_Soma_Totais = ConsultaSAT(this, "Q_TagsSAT_Soma_Totais", SATSQL::TagsSATSomaTotais);
    Q_TagsRecebCupom = ConsultaSAT(this, "Q_TagsRecebCupom", SATSQL::TagsRecebCupom);
}

// Works on strings and not on single chars, since an accented letter takes several bytes in UTF-8.
// "Pão nº 2" becomes "Pao n. 2"; a character outside the table, such as "ñ", passes unchanged.
std::string TF_SAT::ReplaceCaracteres(const std::string& value) {
    std::string s = value;
    for (const auto& [de, para] : kTrocasSAT)
        s = rtl::StringReplace(s, de, para, {rtl::rfReplaceAll});
    return s;
}

// Turns the current row into NAME=value lines, so the column names and their order in the SQL
// decide the tags. It does not move the cursor: callers loop over the rows.
void TF_SAT::GerarTags(rtl::TStringList& arquivo, db::TDataSet& Q_Tags) {
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        const db::TField* f = Q_Tags.Fields()[i];
        // A column named FIM ends the tags; it and the columns after it are not written, which
        // lets a query carry extra fields for other uses.
        if (rtl::UpperCase(f->FieldName()) == "FIM")
            break;
        // A null field leaves its tag out altogether, whereas an empty but non-null one is still
        // written as "NAME=".
        if (f->IsNull())
            continue;
        arquivo.Add(f->FieldName() + "=" + rtl::Trim(JuntaLinhas(ReplaceCaracteres(f->AsString()))));
    }
}

// Loads the receipt and its point of sale settings into members, then refuses to go on if a
// required one is missing. When a check throws, the destructor does not run, so F_SAT stays and
// the next TSAT reuses it; this is why each query is closed before it is opened.
TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
    if (!F_SAT)
        F_SAT = new TF_SAT();
    db::TDataSet* q = nullptr;
    if (tipoConexao == tcDBE) {
        PrepararPDVSAT(*F_SAT->Q_PDV_CUPOM);
        F_SAT->Q_PDV_CUPOM->ParamByName("id_cupom").SetAsFloat(id_cupom);
        F_SAT->Q_PDV_CUPOM->Open();
        q = F_SAT->Q_PDV_CUPOM;
    } else {
        F_SAT->Q_PDV_CUPOM_DBE->Close();
        F_SAT->Q_PDV_CUPOM_DBE->ParamByName("id_cupom").SetAsFloat(id_cupom);
        F_SAT->Q_PDV_CUPOM_DBE->Open();
        q = F_SAT->Q_PDV_CUPOM_DBE;
    }
    auto campo = [q](const char* nome) { return rtl::Trim(q->FieldByName(nome)->AsString()); };
    FPortaSat = campo("SAT_PORTA");
    FIpSat = campo("SAT_IP");
    FSequencialPDV = q->FieldByName("SEQUENCIAL_PDV")->AsFloat();
    FNumeroCupom = campo("NUMERO_CUPOM");
    // Read without trimming, unlike its neighbours, because a delimiter made of a blank character
    // would be trimmed to nothing and fail the check below.
    FDelimitador = q->FieldByName("SAT_DELIMITADOR")->AsString();
    FNomeImpressora = campo("NFCE_IMPRESSORA");
    FSerie = campo("SAT_SERIE");
    FFormaImpressao = campo("FORMA_IMPRESSAO");
    FIdCupom = IdCupomSAT(id_cupom);
    // The document manager's cookie, from the point of sale's settings.
    FCookie = "ManagerAPIWeb=cnpj=" + DigitosSAT(q->FieldByName("CGC")->AsString()) +
              "&grupo=" + campo("EDOC_GRUPO") + "&usuario=" + campo("EDOC_USUARIO") +
              "&senha=" + q->FieldByName("EDOC_SENHA")->AsString() + ";";
    if (FPortaSat.empty() || FIpSat.empty())
        throw rtl::Exception(TextosSAT::kSemComunicacao);
    if (FDelimitador.empty())
        throw rtl::Exception(TextosSAT::kSemDelimitador);
    if (campo("CNPJ_SOFTWARE_HOUSE").empty())
        throw rtl::Exception(TextosSAT::kSemCnpjSoftwareHouse);
    if (campo("SAT_VERSAO").empty())
        throw rtl::Exception(TextosSAT::kSemVersao);
    if (campo("SAT_ID_MODELO_DOCUMENTO").empty())
        throw rtl::Exception(TextosSAT::kSemModelo);
    if (campo("SAT_SIGN_AC").empty())
        throw rtl::Exception(TextosSAT::kSemAssinatura);
    // The address fields are required only when the receipt names a customer; a null flag counts
    // as 0.
    if (q->FieldByName("INFORMADO_CLIENTE")->Value().AsInteger(0) == 1) {
        if (campo("CLI_UF").empty())
            throw rtl::Exception(TextosSAT::kSemUF);
        if (campo("CLI_MUNI").empty())
            throw rtl::Exception(TextosSAT::kSemMunicipio);
        if (campo("CLI_BAIRRO").empty())
            throw rtl::Exception(TextosSAT::kSemBairro);
        if (campo("CLI_END").empty())
            throw rtl::Exception(TextosSAT::kSemEndereco);
    }
}

// Loads only the point of sale's parameters. The receipt id, delimiter and cookie are not filled,
// so sending, consulting and cancelling need the other constructor.
TSAT::TSAT(double sequencialPDV) {
    if (!F_SAT)
        F_SAT = new TF_SAT();
    PrepararPDVSAT(*F_SAT->Q_PARAMETRO_PDV);
    F_SAT->Q_PARAMETRO_PDV->ParamByName("sequencial_pdv").SetAsFloat(sequencialPDV);
    F_SAT->Q_PARAMETRO_PDV->Open();
    db::TDataSet* q = F_SAT->Q_PARAMETRO_PDV;
    FPortaSat = rtl::Trim(q->FieldByName("SAT_PORTA")->AsString());
    FIpSat = rtl::Trim(q->FieldByName("SAT_IP")->AsString());
    FSequencialPDV = q->FieldByName("SEQUENCIAL_PDV")->AsFloat();
    FNomeImpressora = rtl::Trim(q->FieldByName("NFCE_IMPRESSORA")->AsString());
    FSerie = rtl::Trim(q->FieldByName("SAT_SERIE")->AsString());
    FFormaImpressao = rtl::Trim(q->FieldByName("FORMA_IMPRESSAO")->AsString());
}

// F_SAT is shared by all TSAT objects and goes with the first one destroyed, so use them one at a
// time. The null check covers a TSAT destroyed after it is gone.
TSAT::~TSAT() {
    if (!F_SAT)
        return;
    for (db::TDataSet* q :
         {static_cast<db::TDataSet*>(F_SAT->Q_PDV_CUPOM), static_cast<db::TDataSet*>(F_SAT->Q_PARAMETRO_PDV),
          static_cast<db::TDataSet*>(F_SAT->Q_TagsSAT), static_cast<db::TDataSet*>(F_SAT->Q_TagsSatItem),
          static_cast<db::TDataSet*>(F_SAT->Q_TagsSAT_Soma_Totais),
          static_cast<db::TDataSet*>(F_SAT->Q_TagsRecebCupom)})
        q->Close();
    delete F_SAT;
    F_SAT = nullptr;
}

std::string TSAT::base() const {
    // Ends in a slash, so callers pass their path without a leading one. It also gives baixar the
    // origin it accepts.
    return "http://" + FIpSat + ":" + FPortaSat + kCaminhoSAT;
}

std::string TSAT::get(const std::string& caminho) {
    return baixar(base() + caminho);
}

// Serves both paths built by get and full addresses returned by the service, which is why the
// address is checked here. One that cannot be parsed, carries user information or has another
// origin raises before any request is made.
std::string TSAT::baixar(const std::string& url) {
    // The request carries the manager's cookie: it goes to the service's own origin only.
    const std::optional<net::TURLParts> partes = net::ParseURL(url);
    if (!partes || partes->UserInfo || net::Origin(url) != net::Origin(base()))
        throw rtl::Exception(TextosSAT::kOutroEndereco);
    net::TIdHTTP& http = *F_SAT->IdHTTP1;
    // The HTTP client is reused, so old headers are cleared; otherwise each request would add one
    // more Cookie line.
    http.Request.CustomHeaders.Clear();
    http.Request.CustomHeaders.Add("Cookie: " + FCookie);
    return http.Get(url);
}

// Sends corpo as it is: callers must have encoded it. The address comes from base, so it needs no
// origin check.
std::string TSAT::post(const std::string& caminho, const std::string& corpo) {
    net::TIdHTTP& http = *F_SAT->IdHTTP1;
    http.Request.CustomHeaders.Clear();
    http.Request.CustomHeaders.Add("Cookie: " + FCookie);
    http.Request.ContentType = "application/x-www-form-urlencoded";
    std::string resposta;
    http.Post(base() + caminho, corpo, resposta);
    return resposta;
}

// Writes the receipt as a list of lines and leaves it in rCFe. The order matters: header tags
// follow INCLUIR, each item sits between INCLUIRITEM and SALVARITEM, each payment between its
// INCLUIRPARTE and SALVARPARTE, and SALVAR closes the whole. Two items and one payment thus give
// three inner blocks.
void TSAT::GerarTX2Sat(int, TNFCe& rCFe, db::TDataSet* q_Parametros, vcl::TCustomRichEdit*) {
    auto* tx2 = new rtl::TStringList();
    rCFe.NFCe = tx2;
    db::TFDQuery& cabecalho = *F_SAT->Q_TagsSAT;
    // Closes the header query on every way out, including an exception while the items or payments
    // are read.
    rtl::ScopeExit fecha([&cabecalho] { cabecalho.Close(); });
    tx2->Add("Formato=tx2");
    tx2->Add("IdIntegracao=" + FIdCupom);
    tx2->Add("INCLUIR");
    auto abrir = [this](db::TFDQuery& q) {
        PrepararPDVSAT(q);
        q.ParamByName("P_ID_CUPOM").SetAsString(FIdCupom);
        q.Open();
    };
    abrir(cabecalho);
    TF_SAT::GerarTags(*tx2, cabecalho);
    db::TFDQuery& itens = *F_SAT->Q_TagsSatItem;
    abrir(itens);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        tx2->Add("INCLUIRITEM");
        TF_SAT::GerarTags(*tx2, itens);
        tx2->Add("SALVARITEM");
    }
    db::TFDQuery& pagamentos = *F_SAT->Q_TagsRecebCupom;
    abrir(pagamentos);
    for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
        tx2->Add("INCLUIRPARTE=PAGAMENTO");
        TF_SAT::GerarTags(*tx2, pagamentos);
        tx2->Add("SALVARPARTE=PAGAMENTO");
    }
    // The printer is named only for form "E" with a printer set; q_Parametros may be null, and
    // then the line is left out.
    if (q_Parametros && q_Parametros->FieldByName("FORMA_IMPRESSAO")->AsString() == "E" &&
        !q_Parametros->FieldByName("NFCE_IMPRESSORA")->AsString().empty())
        tx2->Add("Impressora=" + q_Parametros->FieldByName("NFCE_IMPRESSORA")->AsString());
    tx2->Add("SALVAR");
}

// Runs the whole issue of a receipt: build, post, store, check, consult, print. Any failure is
// raised again under kErroEnvio with its cause, even one from printing, which comes after the
// receipt has been updated.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::TDataSet* q_Parametros,
                                   vcl::TCustomRichEdit* mmFita) {
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        std::string texto = rCFe.NFCe->Text();
        // Drops the line breaks the list puts at the end, so the text posted and the text stored
        // both end in "SALVAR".
        while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r'))
            texto.pop_back();
        const std::string retorno = post("envia", CodificaURL(texto));
        try {
            // Stored before the reply is examined, so the text that was sent stays on the receipt
            // even when the service refuses it.
            ConexaoPDV().Execute(SATSQL::GravaTX2, {{"TX2", texto}, {"ID_CUPOM", FIdCupom}});
        } catch (const std::exception& e) {
            throw rtl::Exception(std::string(TextosSAT::kErroTX2) + "\r" + e.what());
        }
        VerificarExcecaoSAT(retorno, FDelimitador);
        if (retorno.empty())
            throw rtl::Exception(TextosSAT::kEnvioVazio);
        const std::vector<std::string> f = CamposSAT(retorno, FDelimitador);
        // With ";" as delimiter, "55;K;06000;ok" gives protocol 55, key K and status 06000.
        // Missing later fields become empty, and an empty status then fails the check below.
        FProtocolo = f.at(0);
        FChave = f.size() > 1 ? f[1] : "";
        FStat = f.size() > 2 ? f[2] : "";
        FDescricao = DepoisDoCampoSAT(retorno, FDelimitador, 3);
        if (FStat != kStatusEmitidoSAT)
            throw rtl::Exception(TextosSAT::kEnvioProblema + retorno);
        // The consultation supplies the number, date and time, which are not taken from the send
        // reply, and writes them to the receipt. It also replaces FChave, so the key printed next
        // is the one it returned.
        TRetornoManager r = ConsultarCFeSAT();
        ImprimirCFE(FChave);
        return r;
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosSAT::kErroEnvio) + "\r" + e.what());
    }
}

// Finds the receipt by its integration id, not by key, so it works before any key is known. It
// refreshes the members, maps the status to a situation and saves the result.
TRetornoManager TSAT::ConsultarCFeSAT() {
    const std::string retorno = get("consultaoffline?consulta=sat&filtro=idintegracao=" + FIdCupom);
    if (retorno.empty())
        throw rtl::Exception(TextosSAT::kConsultaVazia);
    // Tested before VerificarExcecaoSAT so that a missing record raises its own type, which
    // callers can tell from other failures. Upper case on both sides makes the match ignore case.
    if (rtl::UpperCase(retorno).find(rtl::UpperCase(TextosSAT::kNenhumRegistro)) != std::string::npos)
        throw TRegistroNaoEncontrado(TextosSAT::kNaoEncontrado);
    VerificarExcecaoSAT(retorno, FDelimitador);
    const TConsultaSAT consulta = LerConsultaSAT(retorno, FDelimitador);
    FChave = consulta.Chave;
    FStat = consulta.Stat;
    FDataEmissao = consulta.DataEmissao;
    FHoraEmissao = consulta.HoraEmissao;
    FNumeroCupomConsulta = consulta.NumeroCupom;
    FNumeroCupom = FNumeroCupomConsulta;
    FDescricao = consulta.Descricao;
    TRetornoManager r;
    r.numero_documento = FNumeroCupom;
    r.chaveAcesso = FChave;
    // 06000 gives situation "A" with code 100, and 07000 gives "C" with 101. Any other status
    // leaves the situation empty, and the key check below is then skipped.
    if (FStat == kStatusEmitidoSAT) {
        r.situacao = "A";
        r.codigoRetorno = "100";
        r.descricaoRetorno = TextosSAT::kAutorizado;
    } else if (FStat == kStatusCanceladoSAT) {
        r.situacao = "C";
        r.codigoRetorno = "101";
        r.descricaoRetorno = TextosSAT::kCancelado;
    }
    // The key is stored on the receipt and names its files: only the digits of a key are taken.
    if (!r.situacao.empty() && !ChaveAcessoValida(FChave))
        throw rtl::Exception(TextosSAT::kChaveInvalida);
    // Runs for every status that gets this far, so SITUACAO can be passed empty.
    atualizarCupom(r);
    return r;
}

// Takes only the situation from r; key, number, date and time come from members, so
// ConsultarCFeSAT must set them first. Date and time are joined by a space into one value.
void TSAT::atualizarCupom(const TRetornoManager& r) {
    try {
        ConexaoPDV().Execute(SATSQL::AtualizaCupom, {{"SITUACAO", r.situacao},
                                                     {"CHAVE", FChave},
                                                     {"NUMERO", FNumeroCupomConsulta},
                                                     {"SERIE", FSerie},
                                                     {"DATA_HORA", FDataEmissao + " " + FHoraEmissao},
                                                     {"ID_CUPOM", FIdCupom}});
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosSAT::kFalhaAtualizar) + e.what());
    }
}

// A refusal by status does not throw: the caller must look at situacao, which is "C" when
// cancelled and empty otherwise, with the reason in descricaoRetorno. The receipt's row is not
// updated here.
TRetornoManager TSAT::CancelarCFESAT(const std::string& Chave_Acesso, const std::string& justificativa) {
    // The person's justification goes with the key: the service keeps why the receipt was cancelled.
    const std::string retorno = post(
        "cancela", CodificaURL("chavenota=" + Chave_Acesso + "&justificativa=" + CodificaURL(justificativa)));
    VerificarExcecaoSAT(retorno, FDelimitador);
    const std::vector<std::string> f = CamposSAT(retorno, FDelimitador);
    // This reply has no key field, so the status is the second one: "55;07000;ok" gives protocol
    // 55 and status 07000.
    FProtocolo = f.at(0);
    FStat = f.size() > 1 ? f[1] : "";
    FDescricao = DepoisDoCampoSAT(retorno, FDelimitador, 2);
    TRetornoManager r;
    r.protocolo = FProtocolo;
    r.chaveAcesso = Chave_Acesso;
    if (FStat == kStatusCanceladoSAT) {
        r.situacao = "C";
        r.descricaoRetorno = FDescricao;
    } else {
        r.situacao = "";
        r.descricaoRetorno =
            std::string("\r") + TextosSAT::kProblemaCancelar + "\r" + FStat + ": " + FDescricao;
    }
    return r;
}

// For form "E" the service prints by itself and its reply is returned. For other forms the service
// gives the address of a PDF, which is downloaded and printed from here, and that address is
// returned.
std::string TSAT::ImprimirCFE(const std::string& chaveAcesso) {
    // The key names the PDF's file and goes into the address: only the digits of a key do.
    if (!ChaveAcessoValida(chaveAcesso))
        throw rtl::Exception(TextosSAT::kChaveInvalida);
    if (FFormaImpressao != "E") {
        const std::string endereco = get("imprime?ChaveNota=" + chaveAcesso + "&Url=1&ModoImpressao=PDF");
        const std::string pdf = baixar(rtl::Trim(endereco));
        // Looks for the PDF signature at the very start, so an error page sent in place of the
        // document is neither saved nor printed.
        if (pdf.rfind("%PDF", 0) != 0)
            throw rtl::Exception(TextosSAT::kNaoEPdf);
        const std::string arquivo =
            rtl::WriteFileInFolder(PastaPrivadaTemporaria(), chaveAcesso + ".pdf", pdf);
        print::PrintPdfFile(arquivo, print::TPrintJob{});
        return endereco;
    }
    std::string caminho = "imprime?ChaveNota=" + chaveAcesso + "&Url=0&ModoImpressao=impressora";
    // Without a configured printer the parameter is left out instead of being sent empty.
    if (!FNomeImpressora.empty())
        caminho += "&Impressora=" + CodificaURL(FNomeImpressora);
    return get(caminho + "&quantidade=1");
}

// Registers the factory through which other code gets an ISAT without knowing TSAT. Each call
// builds a new object, so the constructor's missing-setting exceptions reach whoever calls
// CriarSAT.
void RegisterSAT() {
    TClientesAuxiliaresEdoc clientes;
    clientes.CriarSAT = [](double id_cupom, TTipoConexao tipoConexao) -> std::unique_ptr<ISAT> {
        return std::make_unique<TSAT>(id_cupom, tipoConexao);
    };
    RegistraClientesAuxiliaresEdoc(std::move(clientes));
}
