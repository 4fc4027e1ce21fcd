/*
 * Sends a manifest's orders to Safe Trace through a shared library, with the XML kept in the
 * database between building and sending. EnviarXMLSafeTrace drives it: for each order it builds
 * the record when needed, stores the XML of the manifest and of its orders, then has
 * EnviarPedidoSafeTrace read the stored text back and pass it to the library. That reading runs on
 * a separate session, which sees only committed rows. The answer decides the manifest's state, "E"
 * when accepted and "P" when pending; a failed send also files a notification and is raised again
 * to the caller.
 */
#include "integrations/soap/U_IntegracaoSafeTrace.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "integrations/soap/IntegracaoSafeTraceSQL.h"
#include "integrations/soap/U_IntegracaoMonitoramento.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/vcl/Dialogs.h"

namespace SafeTraceSQL = IntegracaoSafeTraceSQL;

namespace {

const char* const kUrlSafeTrace = "URL do webservice não está parametrizado!";
const char* const kUsuarioSafeTrace = "O Usuário do webservice não está parametrizado!";
const char* const kSenhaSafeTrace = "A Senha do webservice não está parametrizado!";
const char* const kDestinatarioSafeTrace =
    "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!";
const char* const kFalhaEnvioSafeTrace = "Falha no envio do XML. Erro: ";
const char* const kErroGeracao = "Erro na geração dos dados de Integração Safe Trace: ";
const char* const kErroSerializacao =
    "Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ";
const char* const kErroGravacao = "Erro na gravação do XML de Integração Safe Trace ";
const char* const kDLLAusente = "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.";
const char* const kFalhaComunicacao = "Falha na comunicação com o WebService Safe Trace ";
const char* const kAssuntoPadrao = "Falha envio/estrutura Integração Safe Trace";
// The token in angle brackets is filled in by NotificarFalhaSafeTrace with the manifest number and
// has to keep this spelling, though not its case.
const char* const kMensagemPadrao =
    "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.";

std::unique_ptr<db::TQuery> abrirSafeTrace(const char* sql,
                                           std::initializer_list<std::pair<const char*, rtl::Variant>> ps) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : ps)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

void executarSafeTrace(const char* sql, std::initializer_list<std::pair<const char*, rtl::Variant>> ps) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : ps)
        q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
}

std::string texto(db::TQuery& q, const char* campo) {
    return q.FieldByName(campo)->AsString();
}

std::string primeiros(const std::string& s, size_t n) {
    return rtl::Copy(s, 1, static_cast<int>(n));
}

// A date as "YYYY-MM-DD HH24:MI:SS UTC" (or the day alone), empty when null.
std::string dataSafeTrace(db::TQuery& q, const char* campo, bool comHora) {
    db::TField* f = q.FieldByName(campo);
    if (f->IsNull())
        return "";
    // "UTC" is a fixed suffix: the stored time is written as it is, with no shift between zones.
    return rtl::FormatDateTime(comHora ? "yyyy-mm-dd hh:nn:ss" : "yyyy-mm-dd", f->AsDateTime()) + " UTC";
}

// A weight as the mask 9G990D000 gives it ("1,234.500"), whatever the process's separators.
std::string pesoSafeTrace(db::TQuery& q, const char* campo) {
    db::TField* f = q.FieldByName(campo);
    if (f->IsNull())
        return "";
    const double v = f->AsFloat();
    // Working in whole thousandths lets the rounding carry into the integer part: 0.9996 becomes
    // 1000 thousandths and leaves as "1.000".
    const long long milesimos = std::llround(std::fabs(v) * 1000);
    std::string inteiro = std::to_string(milesimos / 1000);
    // Commas go in from the right so that earlier positions stay valid: 1234567 takes one at 4,
    // then at 1, giving 1,234,567. The test i > 0 keeps "123" from getting a leading comma.
    for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3)
        inteiro.insert(static_cast<size_t>(i), ",");
    std::string fracao = std::to_string(milesimos % 1000);
    fracao.insert(0, 3 - fracao.size(), '0');
    return (v < 0 ? "-" : "") + inteiro + "." + fracao;
}

// A 64-bit number from a text of digits; anything else fails the order, naming what it belongs to.
int64_t inteiro64(const std::string& s, const std::string& oQue) {
    int64_t v = 0;
    // The digit test also refuses signs, inner blanks and the prefixed forms a Delphi style
    // conversion accepts. Leading zeros pass but are lost in the number: "00123" gives 123. An
    // empty text fails too, so a missing CNPJ or EAN stops the whole order.
    if (s.empty() || !rtl::TryStrToInt(s, v) || s.find_first_not_of("0123456789") != std::string::npos)
        throw rtl::Exception(oQue + " não é um número inteiro: '" + s + "'");
    return v;
}

void preencherEntrada(safetrace::entrada& e, db::TQuery& q) {
    e.numeroPedido = texto(q, "NUMERO_PEDIDO");
    e.dataAbate = dataSafeTrace(q, "DATA_ABATE", true);
    e.loteAbate = texto(q, "LOTE_ABATE");
    e.sequencialAbateLote = texto(q, "SEQUENCIA_ABATE");
    e.sexo = texto(q, "SEXO");
    e.idBanda = texto(q, "BANDA");
    e.qtdeDentes = q.FieldByName("NUMERO_DENTES")->IsNull()
                       ? 0
                       : static_cast<int32_t>(q.FieldByName("NUMERO_DENTES")->AsInteger());
    e.acabamento = texto(q, "ACABAMENTO");
    e.pesoCarcacaQuente = pesoSafeTrace(q, "PESO_CARCACA");
    e.dataDesossa = dataSafeTrace(q, "DATA_DESOSSA", true);
    e.loteDesossa = texto(q, "LOTE_DESOSSA");
    e.nomeQuarto = texto(q, "NOME_QUARTO");
    e.sifFrigorifico = texto(q, "SIF");
    e.razaosocialFrigorifico = texto(q, "RAZAO_SOCIAL");
    e.cnpjFrigorifico = inteiro64(texto(q, "CNPJ_FRIGORIFICO"), "O CNPJ do frigorífico do abate");
    e.ufFrigorifico = texto(q, "UF");
    e.municipioFrigorifico = texto(q, "CIDADE");
    e.nomePropriedade = texto(q, "NOME_PROPRIEDADE");
    e.razaoSocialPropriedade = texto(q, "RAZAO_PROPRIEDADE");
    // nomePropriedade has to be filled by now, since the error text names the property by it.
    e.cnpjPropriedade = inteiro64(texto(q, "CNPJ_PROPRIEDADE"), "O CNPJ da propriedade " + e.nomePropriedade);
    e.ufPropriedade = texto(q, "UF_PROPRIEDADE");
    e.nirfPropriedade = texto(q, "NIRF");
    e.municipioPropriedade = texto(q, "MUNICIPIO_PROPRIEDADE");
    e.latitudePropriedade = texto(q, "LATITUDE");
    e.longitudePropriedade = texto(q, "LONGITUDE");
    e.CAR = texto(q, "NUMERO_CAR");
    e.codPropriedade = texto(q, "ID_PROPRIEDADE_RURAL");
    e.nfPropriedade = texto(q, "NF_PROPRIEDADE");
    e.GTA = texto(q, "GTA");
    e.sifDesossa = texto(q, "SIF_DESOSSA");
}

// The database link of the order's origin unit, checked before it goes into a statement. A lot deboned
// straight into the order's tables counts only with quarters whose slaughter records live behind the link.
std::string ligacaoOrigem() {
    auto q = NewQuery({SafeTraceSQL::LigacaoOrigem});
    q->Open();
    // Rows are taken in query order and the first that qualifies wins: DIRETO 0 is enough by
    // itself, while another value needs slaughtered quarters behind the link. A bad or unknown
    // link raises at once instead of moving to the next row. With no qualifying row the result is
    // empty.
    for (; !q->Eof(); q->Next()) {
        const std::string link = rtl::Trim(q->FieldByName("DBLINK")->AsString());
        // The name is built into the statement's text, where a parameter cannot stand, so it must
        // be one plain identifier: a qualified "a.b" is refused even before the name check.
        if (link.find('.') != std::string::npos || !Identificadores::NomeValido(link))
            throw rtl::Exception("Ligação de banco de dados inválida na unidade de origem: " + link);
        auto conhecida = NewQuery({SafeTraceSQL::LigacaoConhecida});
        conhecida->ParamByName("link").SetValue(rtl::UpperCase(link));
        if (PrimeiroValor(*conhecida).AsInteger() == 0)
            throw rtl::Exception("Ligação de banco de dados desconhecida na unidade de origem: " + link);
        if (q->FieldByName("DIRETO")->AsInteger() == 0)
            return link;
        auto abate = NewQuery({SafeTraceSQL::QuarteiosAbatidos(link)});
        abate->ParamByName("lote").SetValue(q->FieldByName("ID_LOTE_ENTRADA")->Value());
        if (PrimeiroValor(*abate).AsInteger() != 0)
            return link;
    }
    return "";
}

// numeroPedido must already be set and numeric, as the box query and the error texts use it. The
// boxes come first because they tell which production tables the entries are then read from.
void preencherPedido(safetrace::pedido& p, bool primeiroModo) {
    auto q = abrirSafeTrace(SafeTraceSQL::Caixas, {{"pedido", rtl::StrToFloat(p.numeroPedido)}});
    // The production tables go to the statement through the selection table, each once.
    LimpaClausulaIn(SafeTraceSQL::kChaveTabelas);
    // Guards the one insert per table: boxes with tables 7, 7 and 9 put in 7 and 9. The clearing
    // before it keeps the tables of a previous order out of this one's selection.
    std::set<double> tabelas;
    for (; !q->Eof(); q->Next()) {
        auto c = std::make_unique<safetrace::caixa>();
        c->numeroPedido = primeiros(p.numeroPedido, 10);
        const std::string produto = texto(*q, "DESCRICAO");
        c->codigoProduto =
            inteiro64(primeiros(rtl::Trim(texto(*q, "EAN")), 13), "O código EAN do produto " + produto);
        c->nomeProduto = primeiros(produto, 25);
        c->pesoLiquidoProduto = pesoSafeTrace(*q, "PESO");
        c->idCaixa = primeiros(texto(*q, "NUMERO_CAIXA"), 15);
        c->dataDesossa = dataSafeTrace(*q, "DATA_PRODUCAO", true);
        // In the first mode the box row itself holds the slaughter date and SIF. Otherwise both
        // come from the lot, and a lot without a row leaves them as the new record had them.
        if (primeiroModo) {
            c->loteDesossa->inter = dataSafeTrace(*q, "DATA_ABATE", false);
            c->sifFrigorifico = texto(*q, "CODIGO_SIF");
        } else {
            auto d = abrirSafeTrace(SafeTraceSQL::DataLote,
                                    {{"lote", q->FieldByName("ID_LOTE_ENTRADA")->Value()}});
            if (!d->Eof()) {
                c->loteDesossa->inter = dataSafeTrace(*d, "DATA_ABATE", false);
                c->sifFrigorifico = texto(*d, "SIF");
            }
        }
        c->numeroNota = texto(*q, "NOTA_SAIDA");
        c->palete = texto(*q, "ID_PALLET_EXPEDICAO");
        c->cnpjDestino =
            inteiro64(texto(*q, "CNPJ_DESTINO"), "O CNPJ do cliente do pedido " + p.numeroPedido);
        if (!q->FieldByName("ID_TABELA_PCP")->IsNull() &&
            tabelas.insert(q->FieldByName("ID_TABELA_PCP")->AsFloat()).second)
            InsereClausulaIn(SafeTraceSQL::kChaveTabelas, q->FieldByName("ID_TABELA_PCP")->Value());
        p.caixas.push_back(std::move(c));
    }
    // With no table to read from, the order keeps its boxes, gets no entries, and the origin link
    // is not looked up or checked.
    if (tabelas.empty())
        return;
    auto e = NewQuery({SafeTraceSQL::Entradas(ligacaoOrigem())});
    e->Open();
    for (; !e->Eof(); e->Next()) {
        auto entrada = std::make_unique<safetrace::entrada>();
        preencherEntrada(*entrada, *e);
        // Belongs to the order but comes with the entries, so the last row read stands.
        p.tipoProteina = texto(*e, "TIPO_PROTEINA");
        p.entradas.push_back(std::move(entrada));
    }
}

std::string ultimoErro(const std::exception& e) {
    return e.what();
}

} // namespace

// Appends to Romaneio without clearing it, so on failure the orders built before stay in it. The
// mode is asked once and holds for all orders of the call.
void MontarRomaneioSafeTrace(safetrace::romaneio& Romaneio, double SequencialRomaneio,
                             double SequencialPedido) {
    auto modo = NewQuery({SafeTraceSQL::ExisteRegistroAbate});
    const bool primeiroModo = PrimeiroValor(*modo).AsInteger() != 0;
    auto q = abrirSafeTrace(SafeTraceSQL::Pedidos,
                            {{"romaneio", SequencialRomaneio}, {"pedido", SequencialPedido}});
    for (; !q->Eof(); q->Next()) {
        auto p = std::make_unique<safetrace::pedido>();
        p->numeroPedido = texto(*q, "SEQUENCIAL_PEDIDO");
        p->sifFrigorifico = texto(*q, "SIF");
        p->emailRetorno = texto(*q, "DESTINATARIO_SAFE_TRACE");
        preencherPedido(*p, primeiroModo);
        Romaneio.pedidos.push_back(std::move(p));
    }
}

std::unique_ptr<safetrace::romaneio> CriarRomaneioSafeTrace(double SequencialRomaneio,
                                                            double SequencialPedido) {
    auto r = std::make_unique<safetrace::romaneio>();
    try {
        MontarRomaneioSafeTrace(*r, SequencialRomaneio, SequencialPedido);
    } catch (const std::exception& e) {
        throw rtl::Exception(kErroGeracao + ultimoErro(e));
    }
    return r;
}

namespace {

// One key name serves the lookup, the update and the insert, so the three statements have to use
// the same parameter, and the last two also "xml". A std::exception from any of them leaves as an
// rtl::Exception.
void gravarLinha(const char* consulta, const char* atualiza, const char* insere, const char* chave,
                 const rtl::Variant& valor, const std::string& xml) {
    try {
        auto q = abrirSafeTrace(consulta, {{chave, valor}});
        const bool existe = !q->Eof();
        executarSafeTrace(existe ? atualiza : insere, {{chave, valor}, {"xml", rtl::Variant(xml)}});
    } catch (const std::exception& e) {
        throw rtl::Exception(kErroGravacao + ultimoErro(e));
    }
}

} // namespace

// The whole manifest is serialised before the first write, so a failure there changes no row. Then
// the manifest's row gets the XML of all the orders in the record, and each order's row just its
// own.
void GravarXMLSafeTrace(const safetrace::romaneio& Romaneio, double SequencialRomaneio) {
    std::string xml;
    try {
        xml = safetrace::GerarXML(Romaneio);
    } catch (const std::exception& e) {
        throw rtl::Exception(kErroSerializacao + ultimoErro(e));
    }
    gravarLinha(SafeTraceSQL::IdSafeTrace, SafeTraceSQL::AtualizaSafeTrace, SafeTraceSQL::InsereSafeTrace,
                "romaneio", SequencialRomaneio, xml);
    for (const auto& p : Romaneio.pedidos)
        gravarLinha(SafeTraceSQL::IdSafeTracePedido, SafeTraceSQL::AtualizaSafeTracePedido,
                    SafeTraceSQL::InsereSafeTracePedido, "pedido", rtl::Variant(p->numeroPedido),
                    safetrace::GerarXML(*p));
}

std::string CaminhoDLLSafeTrace() {
    const std::string arquivo = DataModule_Library ? DataModule_Library->ArquivoConfiguracao : "";
    if (!arquivo.empty()) {
        rtl::TSettingsFile ini(arquivo);
        const std::string caminho = rtl::Trim(ini.ReadString("SafeTrace", "Library", ""));
        if (!caminho.empty())
            return caminho;
    }
    std::error_code erro;
    // On Linux /proc/self/exe links to the running program: /opt/app/prog gives
    // /opt/app/DLLSafeTrace.so. When the link cannot be read, the current folder is used.
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return (erro ? std::filesystem::path(".") : programa.parent_path()).string() + "/DLLSafeTrace.so";
}

std::string ChamarDLLSafeTrace(const std::string& Url, const std::string& XML, const std::string& Usuario,
                               const std::string& Senha) {
    const std::string caminho = CaminhoDLLSafeTrace();
    if (!std::filesystem::exists(caminho))
        throw rtl::Exception(kDLLAusente);
    // RTLD_NOW resolves all symbols at once, so a missing one fails here instead of in the middle
    // of the call; RTLD_LOCAL keeps the library's symbols from serving other libraries.
    void* biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca)
        throw rtl::Exception(dlerror());
    std::string resposta;
    try {
        using TEnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
        // The cast cannot be checked: envioXML must be exported under this unmangled name and take
        // URL, XML, user and password in this order.
        auto envioXML = reinterpret_cast<TEnvioXML>(dlsym(biblioteca, "envioXML"));
        if (!envioXML)
            throw rtl::Exception(kFalhaComunicacao);
        const char* r = envioXML(Url.c_str(), XML.c_str(), Usuario.c_str(), Senha.c_str());
        // Copied into a string before dlclose, because the pointer may lead into memory that goes
        // away with the library. A null answer becomes an empty one.
        resposta = r ? r : "";
    } catch (...) {
        dlclose(biblioteca);
        throw;
    }
    dlclose(biblioteca);
    return resposta;
}

namespace {

// The connection "SafeTrace" of one order's send: the shared connection's parameters on a session of its
// own, with the role, the NLS settings and the company set as the shared one has them.
std::unique_ptr<db::TDatabase> ConexaoSafeTrace() {
    auto base = std::make_unique<db::TDatabase>(nullptr);
    // EnviarPedidoSafeTrace finds this connection by that name, so both texts must agree.
    base->SetDatabaseName("SafeTrace");
    base->LoginPrompt = false;
    if (DataModule_Library) {
        base->Params().Assign(DataModule_Library->Database1->Params());
        base->SetSiblingOf(DataModule_Library->Database1);
    }
    // Set after Assign, which replaces the whole list and would drop them.
    base->Params().SetValue("BLOB SIZE", "32768");
    base->Params().SetValue("BLOBS TO CACHE", "32768");
    // The handler needs a plain pointer: base is moved out to the caller, while the object keeps
    // its address. The handler is set before Open, or the session would start without the role and
    // the company.
    db::TDatabase* b = base.get();
    base->AfterConnect = [b](rtl::TObject*) {
        DataModule_Library->AtivaPapel(*b);
        b->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;",
                   {{"empresa", ParametroReal(b->Params(), "DEFAULT COMPANY", 1)}});
    };
    base->Open();
    return base;
}

} // namespace

std::string EnviarPedidoSafeTrace(const std::string& Url, const std::string& Usuario,
                                  const std::string& Senha, double SequencialRomaneio,
                                  double SequencialPedido) {
    // Declared before the query so that it is destroyed after it.
    std::unique_ptr<db::TDatabase> base = ConexaoSafeTrace();
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("SafeTrace");
    q->SQL().SetText(SafeTraceSQL::XMLPedido);
    q->ParamByName("romaneio").SetValue(SequencialRomaneio);
    q->ParamByName("pedido").SetValue(SequencialPedido);
    q->Open();
    // An empty result means no stored row, or one that was answered with nothing;
    // EnviarXMLSafeTrace takes it as pending. Answers to several rows are joined, so OK and OK
    // give "OK, OK".
    std::string respostas;
    for (bool primeiro = true; !q->Eof(); q->Next(), primeiro = false) {
        // The stored text as lines, each ended by a carriage return and line feed.
        rtl::TStringList linhas;
        linhas.SetText(texto(*q, "XML_REMESSA"));
        std::string xml;
        for (int i = 0; i < linhas.Count(); ++i)
            xml += linhas.Strings(i).str() + "\r\n";
        const std::string r = ChamarDLLSafeTrace(Url, xml, Usuario, Senha);
        respostas += (primeiro ? "" : ", ") + r;
    }
    return respostas;
}

void AtualizarSituacaoEnvioSafeTrace(const std::string& Situacao, double SequencialRomaneio) {
    executarSafeTrace(SafeTraceSQL::SituacaoEnvio,
                      {{"situacao", rtl::Variant(Situacao)}, {"romaneio", SequencialRomaneio}});
}

void AtualizarSituacaoSafeTrace(const std::string& Situacao, double SequencialRomaneio) {
    executarSafeTrace(Situacao == "E" ? SafeTraceSQL::SituacaoEnvio : SafeTraceSQL::Situacao,
                      {{"situacao", rtl::Variant(Situacao)}, {"romaneio", SequencialRomaneio}});
}

void NotificarFalhaSafeTrace(const std::string& Destinatario, const std::string& Retorno,
                             double SequencialRomaneio, double IdAutoTexto, double CodigoEmpresa) {
    auto a = abrirSafeTrace(SafeTraceSQL::AutoTexto, {{"auto_texto", IdAutoTexto}});
    const bool temTexto = !a->Eof();
    const std::string remetente = temTexto ? texto(*a, "REMETENTE_DEFAULT") : "";
    const rtl::Variant processo =
        temTexto ? a->FieldByName("ID_PROCESSO_NOTIFICACAO")->Value() : rtl::Variant();
    std::string assunto = temTexto ? texto(*a, "ASSUNTO") : "";
    std::string mensagem = temTexto ? texto(*a, "MENSAGEM") : "";
    auto s = abrirSafeTrace(SafeTraceSQL::IdSafeTrace, {{"romaneio", SequencialRomaneio}});
    const rtl::Variant chave = s->Eof() ? rtl::Variant() : s->Fields()[0]->Value();
    if (mensagem.empty())
        mensagem = kMensagemPadrao;
    // Replaced after the service's answer is appended, so a token inside the answer is filled in
    // as well; the subject is left as it is.
    mensagem =
        rtl::StringReplace(mensagem + Retorno, "<SEQUENCIAL_ROMANEIO>", rtl::FloatToStr(SequencialRomaneio),
                           {rtl::rfReplaceAll, rtl::rfIgnoreCase});
    if (assunto.empty())
        assunto = kAssuntoPadrao;
    const double id = ProximoSequencial("DURNA.SQ_NOTIFICACAO");
    // An insert that fails is just shown, not raised, because EnviarXMLSafeTrace is already
    // handling a failed send and still has to raise that error.
    try {
        executarSafeTrace(SafeTraceSQL::InsereNotificacao, {{"id", id},
                                                            {"processo", processo},
                                                            {"remetente", rtl::Variant(remetente)},
                                                            {"destinatario", rtl::Variant(Destinatario)},
                                                            {"assunto", rtl::Variant(assunto)},
                                                            {"mensagem", rtl::Variant(mensagem)},
                                                            {"chave", chave},
                                                            {"empresa", CodigoEmpresa}});
    } catch (const std::exception& e) {
        vcl::MessageDlg("Erro ao gerar Notificação. Erro: " + ultimoErro(e), vcl::mtError, {vcl::mbOK});
    }
}

void EnviarXMLSafeTrace(std::string& Texto, bool Gravar, double CodigoEmpresa, double SequencialRomaneio) {
    auto p = abrirSafeTrace(SafeTraceSQL::Parametros, {{"empresa", CodigoEmpresa}});
    if (p->Eof() || p->FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() != 1)
        return;
    const std::string url = texto(*p, "URL_SAFE_TRACE");
    const std::string destinatario = texto(*p, "DESTINATARIO_SAFE_TRACE");
    // These checks stand before the try: a missing setting raises with its own text, and neither
    // changes the manifest's state nor files a notification.
    if (url.empty())
        throw rtl::Exception(kUrlSafeTrace);
    if (texto(*p, "USUARIO_SAFE_TRACE").empty())
        throw rtl::Exception(kUsuarioSafeTrace);
    if (texto(*p, "SENHA_SAFE_TRACE").empty())
        throw rtl::Exception(kSenhaSafeTrace);
    if (destinatario.empty())
        throw rtl::Exception(kDestinatarioSafeTrace);
    const std::string usuario = rtl::Trim(texto(*p, "USUARIO_SAFE_TRACE"));
    const std::string senha = rtl::Trim(texto(*p, "SENHA_SAFE_TRACE"));
    const double autoTexto = p->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE")->IsNull()
                                 ? 0
                                 : p->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE")->AsFloat();
    std::string ultimaResposta;
    try {
        auto pedidos =
            abrirSafeTrace(SafeTraceSQL::Pedidos, {{"romaneio", SequencialRomaneio}, {"pedido", 0.0}});
        bool pendente = false;
        // The manifest row keeps every order built so far, not only the last one.
        safetrace::romaneio manifesto;
        for (; !pedidos->Eof(); pedidos->Next()) {
            const double pedido = pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
            // Texto works as a switch: while it holds text no record is built. The first order
            // without stored XML clears it, and since nothing refills it here, that order and all
            // later ones are built anew.
            auto semXML = abrirSafeTrace(SafeTraceSQL::PedidoSemXML,
                                         {{"romaneio", SequencialRomaneio}, {"pedido", pedido}});
            if (!semXML->Eof())
                Texto.clear();
            std::unique_ptr<safetrace::romaneio> registro;
            if (Texto.empty())
                registro = CriarRomaneioSafeTrace(SequencialRomaneio, pedido);
            if (Gravar && registro) {
                // Moved, not copied, so registro is left without orders afterwards. The write
                // covers the whole of manifesto: with three new orders, the third pass stores the
                // manifest with all three and rewrites the rows of the first two.
                for (auto& montado : registro->pedidos)
                    manifesto.pedidos.push_back(std::move(montado));
                GravarXMLSafeTrace(manifesto, SequencialRomaneio);
            }
            // Reads the stored XML, not the record built above, so the storing has to come first.
            ultimaResposta = EnviarPedidoSafeTrace(url, usuario, senha, SequencialRomaneio, pedido);
            // A refusal is recognised by "FALHA", in upper or lower case, anywhere in the answer.
            // Throwing ends the loop: orders after it are not sent, and the catch below puts the
            // manifest back to "P" even if an earlier order had set "E".
            if (Contains(rtl::UpperCase(ultimaResposta), "FALHA"))
                throw rtl::Exception(ultimaResposta + " Pedido: " + rtl::FloatToStr(pedido));
            // Nothing sent or nothing answered is no acceptance: the manifest stays pending.
            if (ultimaResposta.empty())
                pendente = true;
            else
                AtualizarSituacaoEnvioSafeTrace("E", SequencialRomaneio);
        }
        // Done after the loop so that a later accepted order cannot hide an unanswered one:
        // answers of nothing and then OK set "E" first and "P" last.
        if (pendente)
            AtualizarSituacaoSafeTrace("P", SequencialRomaneio);
    } catch (const std::exception& e) {
        const std::string mensagem = ultimoErro(e);
        AtualizarSituacaoSafeTrace("P", SequencialRomaneio);
        NotificarFalhaSafeTrace(destinatario, ultimaResposta, SequencialRomaneio, autoTexto, CodigoEmpresa);
        throw rtl::Exception(kFalhaEnvioSafeTrace + mensagem);
    }
}

void ExibirLogSafeTrace(vcl::TCustomRichEdit* Log, const std::string& Texto, vcl::TColor Cor) {
    // Colour, bold, focus and the message loop follow the other export's log line.
    ExibirLogMonitoramento(Log, Texto, Cor);
}
