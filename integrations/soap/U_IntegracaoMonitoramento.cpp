/*
 * Turns a shipping manifest into a trip record with its deliveries, invoices and items, sends it
 * to the monitoring service over SOAP, and cancels such trips. The two sends take the same path:
 * read and check the company's settings, open the port, make the call, render the reply as an
 * envelope copy, take its Id as the protocol and, with Gravar, update the manifest. Totals grow
 * from the bottom: the invoices add to their delivery's sums and to one value for the whole trip.
 * The envelope copies are rendered here from the records' type information, while the port is
 * handed the trip record itself.
 */
#include "integrations/soap/U_IntegracaoMonitoramento.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/U_DURNA.h"
#include "integrations/soap/IntegracaoMonitoramentoSQL.h"
#include "integrations/soap/WSIntegracaoRavex.h"
#include "platform/rtl/DateUtils.h"
#include "platform/soap/SoapWriter.h"
#include "platform/soap/XmlText.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"

namespace sivira = ravex::Sivira;

namespace {

const char* const kUrlFalta = "URL do webservice não está parametrizado!";
const char* const kUsuarioFalta = "O Usuário do webservice não está parametrizado!";
const char* const kSenhaFalta = "A Senha do webservice não está parametrizado!";
const char* const kFalhaEnvio = "Falha no envio do XML. Erro: ";
const char* const kRomaneioAusente = "O romaneio não foi encontrado para o envio ao monitoramento: ";
const char* const kItensDemais = "A nota fiscal tem mais de 255 itens, que o serviço não numera: ";

// Only Url, Usuario and Senha are mandatory; an empty CodigoCancelamento goes to the service as it
// is. Url also becomes the namespace of the envelope copies.
struct TParametrosMonitoramento {
    std::string Url, Usuario, Senha, CodigoCancelamento;
};

// The company's settings when this export serves it; an empty message and no settings otherwise.
bool lerParametrosMonitoramento(double empresa, TParametrosMonitoramento& p, std::string& mensagem) {
    auto q = NewQuery({IntegracaoMonitoramentoSQL::Parametros});
    q->ParamByName("empresa").SetValue(empresa);
    q->Open();
    // Returning with mensagem still empty tells the senders that the company does not use this
    // export, whereas a missing setting also returns false but leaves a text. The result is
    // mensagem.empty(), so the caller has to pass the string in empty.
    if (q->Eof() || q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() != 1 ||
        q->FieldByName("LAYOUT_INTEGRACAO")->AsString() != "R")
        return false;
    p.Url = q->FieldByName("WEB_SERVICE_URL")->AsString();
    p.Usuario = q->FieldByName("WEB_SERVICE_USUARIO")->AsString();
    p.Senha = q->FieldByName("WEB_SERVICE_SENHA")->AsString();
    p.CodigoCancelamento = q->FieldByName("CODIGO_CANCELAMENTO")->AsString();
    if (p.Url.empty())
        mensagem = kUrlFalta;
    else if (p.Usuario.empty())
        mensagem = kUsuarioFalta;
    else if (p.Senha.empty())
        mensagem = kSenhaFalta;
    return mensagem.empty();
}

// Numbers leave in the service's form whatever the process's decimal separator.
std::string numeroXML(double v) {
    char buf[64];
    // to_chars ignores the locale, and 15 significant digits hide binary noise: 0.1 + 0.2 comes
    // out as 0.3. It writes no terminator, so the text ends at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

// A total rounded to one decimal place ("0.0").
std::string totalXML(long double v) {
    char buf[64];
    // The sum stays in long double until here, and a whole number keeps its decimal: 1234.56 gives
    // "1234.6" and 100 gives "100.0".
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 1);
    return std::string(buf, r.ptr);
}

std::unique_ptr<soap::TXSDecimal> decimal(const std::string& text) {
    return std::make_unique<soap::TXSDecimal>(text);
}

double numeroCampo(db::TQuery& q, const char* campo) {
    db::TField* f = q.FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsFloat();
}

std::unique_ptr<soap::TXSDecimal> decimalCampo(db::TQuery& q, const char* campo) {
    return decimal(numeroXML(numeroCampo(q, campo)));
}

// A coordinate kept as text: its decimal, 0 when empty; a text that is no number fails the send.
std::unique_ptr<soap::TXSDecimal> coordenadaCampo(db::TQuery& q, const char* campo) {
    const std::string t = rtl::Trim(q.FieldByName(campo)->AsString());
    return decimal(t.empty() ? "0" : t);
}

// The database's local time as it stands: no zone is written and nothing is shifted.
std::unique_ptr<soap::TXSDateTime> dataHora(rtl::TDateTime v) {
    auto d = std::make_unique<soap::TXSDateTime>();
    d->SetAsDateTime(v);
    return d;
}

// A null date becomes 0, which loses in the std::max of the estimates to any later date, so
// deliveries or notes without an estimate do not disturb the latest one.
rtl::TDateTime dataCampo(db::TQuery& q, const char* campo) {
    db::TField* f = q.FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsDateTime();
}

int32_t inteiroCampo(db::TQuery& q, const char* campo) {
    db::TField* f = q.FieldByName(campo);
    return f->IsNull() ? 0 : static_cast<int32_t>(f->AsInteger());
}

std::string textoNumero(double v) {
    return rtl::FloatToStr(v);
}

std::unique_ptr<db::TQuery> abrir(const char* sql,
                                  std::initializer_list<std::pair<const char*, rtl::Variant>> ps) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : ps)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// agora comes from preencherViagem, which reads the server's clock once, so the days of validity
// of all items in a trip count from the same instant.
sivira::ArrayOfItem preencherItens(double nota, rtl::TDateTime agora) {
    auto q = abrir(IntegracaoMonitoramentoSQL::Itens, {{"nota", nota}});
    sivira::ArrayOfItem itens;
    for (int sequencia = 1; !q->Eof(); q->Next(), ++sequencia) {
        // The sequence travels in a uint8_t, where 256 would wrap to 0. A 256th row therefore
        // fails the whole send, while exactly 255 items still pass.
        if (sequencia > 255)
            throw rtl::Exception(kItensDemais + textoNumero(nota));
        auto item = std::make_unique<sivira::Item2>();
        item->SetSequencia(static_cast<uint8_t>(sequencia));
        item->SetCodigo(q->FieldByName("CODIGO_PRODUTO")->AsString());
        item->SetDescricao(q->FieldByName("DESCRICAO")->AsString());
        item->SetUnidade(q->FieldByName("UNIDADE")->AsString());
        item->SetQuantidade(decimalCampo(*q, "QUANTIDADE"));
        item->SetValorUnitario(decimalCampo(*q, "VALOR_UNITARIO"));
        item->SetPesoUnitario(decimalCampo(*q, "PESO"));
        item->SetPesoTotalLiquido(decimalCampo(*q, "PESO"));
        item->SetCubagemUnitaria(decimal("0"));
        item->SetPesoLiquidoUnitario(decimal("0"));
        item->SetLote(" ");
        item->SetFabricadoEm(dataHora(dataCampo(*q, "FABRICADO")));
        const rtl::TDateTime validade = dataCampo(*q, "VALIDADE");
        item->SetValidoAte(dataHora(validade));
        // Whole days, cut towards zero: 2.7 days left gives 2, expired 1.5 days ago gives -1, and
        // less than a day either way gives 0.
        item->SetDiasValidade(static_cast<int32_t>(std::trunc(validade - agora)));
        double bruto = 0;
        // Without lots the gross weight stays 0. With lots it is tare plus weight, the calculated
        // tare standing in for a null TARA_LOTE but not for a stored 0: weight 100, null tare and
        // TARA_CALCULADA 3 give 103. A lot weight of 0 or null takes PESO_EMBARQUE as it is, with
        // no tare added.
        if (q->FieldByName("TEM_LOTES")->AsInteger() == 1) {
            const double peso = numeroCampo(*q, "PESO_LOTE");
            const double tara = q->FieldByName("TARA_LOTE")->IsNull() ? numeroCampo(*q, "TARA_CALCULADA")
                                                                      : numeroCampo(*q, "TARA_LOTE");
            bruto = peso == 0 ? numeroCampo(*q, "PESO_EMBARQUE") : tara + peso;
        }
        item->SetPesoTotalBruto(decimal(numeroXML(bruto)));
        itens.push_back(std::move(item));
    }
    return itens;
}

struct TTotais {
    long double Valor = 0, Peso = 0;
};

// Adds the notes' values and weights to entrega and their values to valorViagem without resetting
// either, so the caller decides where each sum starts. The trip gets no weight sum because its
// weight comes from the manifest row.
sivira::ArrayOfNotaFiscal preencherNotas(double romaneio, double local, double cliente, TTotais& entrega,
                                         long double& valorViagem, rtl::TDateTime agora) {
    auto q = abrir(IntegracaoMonitoramentoSQL::Notas,
                   {{"romaneio", romaneio}, {"local", local}, {"cliente", cliente}});
    // Every note of the delivery carries the latest estimate of them all.
    rtl::TDateTime estimativa = 0;
    for (; !q->Eof(); q->Next())
        estimativa = std::max(estimativa, dataCampo(*q, "ESTIMATIVA"));
    sivira::ArrayOfNotaFiscal notas;
    // The first pass left the query at its end; without First this loop would find no rows.
    for (q->First(); !q->Eof(); q->Next()) {
        auto n = std::make_unique<sivira::NotaFiscal2>();
        n->SetDivisaoEmpresarial(1);
        n->SetCodigoVendedor(q->FieldByName("CODIGO_REPRESENTANTE")->AsString());
        n->SetNomeVendedor(q->FieldByName("NOME_VENDEDOR")->AsString());
        n->SetFoneVendedor(q->FieldByName("FONE_VENDEDOR")->AsString());
        n->SetEmailVendedor(q->FieldByName("EMAIL_VENDEDOR")->AsString());
        // Promoter, supervisor and manager are not read from the query and go out as one blank
        // each. The setters share a signature, which lets one loop over member pointers fill them.
        for (auto set : {&sivira::NotaFiscal2::SetCodigoPromotor, &sivira::NotaFiscal2::SetCodigoSupervisor,
                         &sivira::NotaFiscal2::SetCodigoGerente, &sivira::NotaFiscal2::SetNomePromotor,
                         &sivira::NotaFiscal2::SetFonePromotor, &sivira::NotaFiscal2::SetEmailPromotor,
                         &sivira::NotaFiscal2::SetNomeSupervisor, &sivira::NotaFiscal2::SetFoneSupervisor,
                         &sivira::NotaFiscal2::SetEmailSupervisor, &sivira::NotaFiscal2::SetNomeGerente,
                         &sivira::NotaFiscal2::SetFoneGerente, &sivira::NotaFiscal2::SetEmailGerente})
            (n.get()->*set)(" ");
        n->SetCubagem(decimal("0"));
        n->SetEstimativaInicio(dataHora(estimativa));
        n->SetEstimativaFim(dataHora(estimativa));
        n->SetNumero(q->FieldByName("NOTA_SAIDA")->AsString());
        n->SetSerie(inteiroCampo(*q, "SERIE"));
        n->SetObservacoes(q->FieldByName("OBSERVACOES_CORPO")->AsString() + " " +
                          q->FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
        n->SetPeso(decimalCampo(*q, "PESO_BRUTO"));
        n->SetPesoLiquido(decimalCampo(*q, "PESO_LIQUIDO"));
        n->SetValor(decimalCampo(*q, "VALOR_TOTAL"));
        n->SetReferencia(q->FieldByName("RAZAO_SOCIAL")->AsString());
        n->SetSequencia(static_cast<int16_t>(inteiroCampo(*q, "ORDEM_CARREGAMENTO")));
        n->SetTipoOperacao("E");
        n->SetItens(preencherItens(q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(), agora));
        entrega.Valor += numeroCampo(*q, "VALOR_TOTAL");
        entrega.Peso += numeroCampo(*q, "PESO_BRUTO");
        valorViagem += numeroCampo(*q, "VALOR_TOTAL");
        notas.push_back(std::move(n));
    }
    return notas;
}

// Fills the header from the manifest row, then one delivery for each row of the second query. The
// trip's value and deliveries are set last, since they are known only after the loop. A missing
// manifest or an invoice over the item limit raises out of here, and the caller turns that into
// its message.
std::unique_ptr<sivira::Viagem2> preencherViagem(double romaneio) {
    auto m = abrir(IntegracaoMonitoramentoSQL::Romaneio, {{"romaneio", romaneio}});
    // A trip without its manifest would reach the service empty.
    if (m->Eof())
        throw rtl::Exception(kRomaneioAusente + textoNumero(romaneio));
    auto v = std::make_unique<sivira::Viagem2>();
    v->SetIdentificador(textoNumero(romaneio));
    v->SetCNPJUnidade(m->FieldByName("CGC")->AsString());
    v->SetIdTransportadora(inteiroCampo(*m, "SEQUENCIAL_TRANSPORTADORA"));
    v->SetCodigoOrigem(m->FieldByName("CODIGO_MUNICIPIO_IBGE")->AsString());
    v->SetOrigem(" ");
    v->SetProduto(" ");
    v->SetObservacoes(" ");
    v->SetCodigoDestino(m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsString());
    v->SetDestino(m->FieldByName("NOME_REGIAO")->AsString());
    v->SetTemperaturaMinima(inteiroCampo(*m, "TEMPERATURA_MINIMA"));
    v->SetTemperaturaMaxima(inteiroCampo(*m, "TEMPERATURA_MAXIMA"));
    v->SetMotorista(m->FieldByName("NOME_MOTORISTA")->AsString());
    v->SetPlaca(m->FieldByName("PLACA_VEICULO")->AsString());
    v->SetFoneMotorista(m->FieldByName("FONE_MOTORISTA")->AsString());
    v->SetTipo(m->FieldByName("TIPO_MONITORAMENTO")->AsString());
    v->SetPeso(decimalCampo(*m, "PESO_BRUTO"));
    v->SetCubagem(decimal("0"));

    const rtl::TDateTime agora = DataHoraServidor();
    auto q = abrir(IntegracaoMonitoramentoSQL::Entregas, {{"romaneio", romaneio}});
    rtl::TDateTime estimativa = 0;
    // The latest estimate must be known before the first delivery is filled, because all
    // deliveries and the trip carry it as both start and end. The notes take theirs from their own
    // delivery.
    for (; !q->Eof(); q->Next())
        estimativa = std::max(estimativa, dataCampo(*q, "ESTIMATIVA"));
    long double valorViagem = 0;
    sivira::ArrayOfEntrega entregas;
    for (q->First(); !q->Eof(); q->Next()) {
        auto e = std::make_unique<sivira::Entrega2>();
        e->SetSequencia(static_cast<int16_t>(inteiroCampo(*q, "ORDEM_CARREGAMENTO")));
        e->SetCodigo(q->FieldByName("CODIGO")->AsString());
        e->SetReferencia(q->FieldByName("RAZAO_SOCIAL")->AsString());
        e->SetLatitude(coordenadaCampo(*q, "LATITUDE"));
        e->SetLongitude(coordenadaCampo(*q, "LONGITUDE"));
        e->SetEstimativaInicio(dataHora(estimativa));
        e->SetEstimativaFim(dataHora(estimativa));
        e->SetCubagem(decimal("0"));
        e->SetEndereco(q->FieldByName("ENDERECO")->AsString());
        e->SetBairro(q->FieldByName("BAIRRO")->AsString());
        e->SetCidade(q->FieldByName("CIDADE")->AsString());
        // New sums for each delivery, read only after preencherNotas has filled them. Notes of 100
        // and 50 in one delivery and 30 in the next give deliveries of 150.0 and 30.0, and a trip
        // of 180.0.
        TTotais totais;
        e->SetNotasFiscais(preencherNotas(romaneio, numeroCampo(*q, "LOCAL_ENTREGA"),
                                          numeroCampo(*q, "CODIGO_CLIENTE"), totais, valorViagem, agora));
        e->SetValor(decimal(totalXML(totais.Valor)));
        e->SetPeso(decimal(totalXML(totais.Peso)));
        entregas.push_back(std::move(e));
    }
    v->SetEntregas(std::move(entregas));
    // Rounded from the unrounded running sum, not from the deliveries' texts: two deliveries of
    // 10.04 show 10.0 each, while the trip shows 20.1.
    v->SetValor(decimal(totalXML(valorViagem)));
    v->SetEstimativaInicio(dataHora(estimativa));
    v->SetEstimativaFim(dataHora(estimativa));
    return v;
}

// ---- envelope copies ------------------------------------------------------------------------------

std::string elemento(const std::string& nome, const std::string& texto) {
    return texto.empty() ? "<" + nome + "/>" : "<" + nome + ">" + texto + "</" + nome + ">";
}

// The class name a record's copy element bears: the type class without its suffix.
std::string nomeClasse(const soap::TTypeInfo& info) {
    std::string n = info.ClassName;
    if (!n.empty() && n.back() == '2')
        n.pop_back();
    return n;
}

// Lists written out item by item in the copies. A list under another name gives just an empty
// element even when it holds items, so a new one has to be named here to appear.
const char* const kArraysExpandidos[] = {"Entregas", "NotasFiscais", "Itens"};

// Appends the record's element to out, taking members in the order of the type information and
// calling itself for list items, so a trip opens into deliveries, notes and items. Field yields an
// untyped pointer: each case has to cast it to the C++ type behind that Kind, or it reads the
// wrong memory.
void serializarObjetoXML(std::string& out, const soap::TRemotable& objeto, const soap::TTypeInfo& info,
                         const std::string& operacao, bool retorno) {
    const std::string nome = retorno ? operacao + "Response" : nomeClasse(info);
    out += "<" + nome + ">";
    auto& registro = const_cast<soap::TRemotable&>(objeto);
    for (const soap::TMemberInfo& m : info.Members) {
        const void* campo = m.Field(registro);
        switch (m.Type.Kind) {
        case soap::TXSKind::String:
            out += elemento(m.Name, soap::EscapeXmlText(*static_cast<const std::string*>(campo)));
            break;
        case soap::TXSKind::Int:
            out += elemento(m.Name, std::to_string(*static_cast<const int32_t*>(campo)));
            break;
        case soap::TXSKind::Short:
            out += elemento(m.Name, std::to_string(*static_cast<const int16_t*>(campo)));
            break;
        case soap::TXSKind::UnsignedByte:
            out += elemento(m.Name, std::to_string(*static_cast<const uint8_t*>(campo)));
            break;
        case soap::TXSKind::Boolean:
            out += elemento(m.Name, *static_cast<const bool*>(campo) ? "True" : "False");
            break;
        case soap::TXSKind::DateTime: {
            const auto& d = *static_cast<const std::unique_ptr<soap::TXSDateTime>*>(campo);
            // In this mask nn is the minutes, as mm is the month. A date that was not set gives an
            // empty element.
            out += elemento(m.Name, d ? rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", d->AsDateTime()) : "");
            break;
        }
        case soap::TXSKind::Decimal: {
            const auto& d = *static_cast<const std::unique_ptr<soap::TXSDecimal>*>(campo);
            out += elemento(m.Name, d ? numeroXML(std::stod(d->DecimalString())) : "");
            break;
        }
        case soap::TXSKind::List: {
            const soap::TListInfo& lista = m.Type.List();
            const bool expande = std::find(std::begin(kArraysExpandidos), std::end(kArraysExpandidos),
                                           m.Name) != std::end(kArraysExpandidos);
            const size_t n = expande && lista.Count ? lista.Count(campo) : 0;
            if (n == 0) {
                out += "<" + m.Name + "/>";
                break;
            }
            out += "<" + m.Name + ">";
            for (size_t i = 0; i < n; ++i) {
                const soap::TRemotable* item = lista.At(campo, i);
                serializarObjetoXML(out, *item, lista.ItemType(), operacao, retorno);
            }
            out += "</" + m.Name + ">";
            break;
        }
        default:
            break; // other objects give no element
        }
    }
    out += "</" + nome + ">";
}

// Anything that is not a Viagem2 is described as a Retorno2. A third record type needs its own
// branch before it reaches GerarEnvelopeSOAP, since type information of another class would point
// at the wrong fields.
const soap::TTypeInfo& tipoDe(const soap::TRemotable& objeto) {
    if (dynamic_cast<const sivira::Viagem2*>(&objeto))
        return sivira::Viagem2::ClassInfo();
    return sivira::Retorno2::ClassInfo();
}

const char* nomeServico(TServico s) {
    return s == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

void gravarRetornoMonitoramento(const std::string& envio, const std::string& retorno, int protocolo,
                                double romaneio) {
    auto q = NewQuery({IntegracaoMonitoramentoSQL::GravaEnvio});
    q->ParamByName("envio").SetValue(envio);
    q->ParamByName("retorno").SetValue(retorno);
    q->ParamByName("romaneio").SetValue(romaneio);
    // Acceptance is a positive Id: 152 stores "A" with the server's time, the database user and
    // 152, while 0 or a negative number stores "P" with nulls bound to those three.
    if (protocolo <= 0) {
        q->ParamByName("status").SetValue(std::string("P"));
        for (const char* p : {"data", "usuario", "protocolo"})
            q->ParamByName(p).SetValue(rtl::Variant());
    } else {
        q->ParamByName("status").SetValue(std::string("A"));
        q->ParamByName("data").SetValue(rtl::Variant::DateTime(DataHoraServidor()));
        q->ParamByName("usuario").SetValue(UsuarioBanco());
        q->ParamByName("protocolo").SetValue(protocolo);
    }
    q->ExecSQL();
}

void gravarCancelamentoMonitoramento(double romaneio) {
    auto q = NewQuery({IntegracaoMonitoramentoSQL::GravaCancelamento});
    q->ParamByName("data").SetValue(rtl::Variant::DateTime(DataHoraServidor()));
    q->ParamByName("usuario").SetValue(UsuarioBanco());
    q->ParamByName("romaneio").SetValue(romaneio);
    q->ExecSQL();
}

// A copy kept in a folder that exists: under the file's own name, or as XMLEnvioViagem.xml when only the
// folder is named; nothing for no name.
void salvarEnvelope(const std::string& nomeArquivo, const std::string& xml) {
    if (nomeArquivo.empty())
        return;
    const std::filesystem::path caminho(nomeArquivo);
    // "out/" has no file name, so the copy becomes out/XMLEnvioViagem.xml; "out/trip.xml" keeps
    // its own name. A bare "trip.xml", or "out" without the slash, has an empty parent folder and
    // saves nothing. The folder is not created when it is missing, and a path that cannot be
    // examined counts as missing.
    const bool soPasta = !caminho.has_filename();
    const std::filesystem::path pasta = soPasta ? caminho : caminho.parent_path();
    std::error_code erro;
    if (pasta.empty() || !std::filesystem::is_directory(pasta, erro))
        return;
    std::ofstream arquivo(soPasta ? pasta / "XMLEnvioViagem.xml" : caminho,
                          std::ios::binary | std::ios::trunc);
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar " + nomeArquivo);
    arquivo << xml;
}

std::string mensagemRetorno(const sivira::Retorno2& r) {
    return std::to_string(r.Id()) + " - " + r.Mensagem();
}

} // namespace

std::string GerarEnvelopeSOAP(const soap::TRemotable& Objeto, const std::string& Login,
                              const std::string& NomeArquivo, TServico Servico, bool Retorno,
                              const std::string& Namespace) {
    const std::string operacao = nomeServico(Servico);
    std::string corpo;
    serializarObjetoXML(corpo, Objeto, tipoDe(Objeto), operacao, Retorno);
    const std::string elementoOperacao = Retorno ? operacao + "Response" : operacao;
    // Callers pass the service URL as Namespace, where a "&" would break the attribute unless
    // escaped. Login and Senha carry an empty xmlns to stand in no namespace, since they would
    // otherwise inherit that of the operation element, as the record's text in corpo does.
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<soap:Envelope xmlns:soap=\"" +
                      std::string(soap::kSoapEnvelopeNs) + "\" xmlns:xsd=\"" + soap::kXsdNs +
                      "\" xmlns:xsi=\"" + soap::kXsiNs + "\"><soap:Body><" + elementoOperacao + " xmlns=\"" +
                      soap::EscapeXmlText(Namespace) + "\">";
    // The password never goes into a copy.
    if (!Retorno)
        xml += "<Login xmlns=\"\">" + soap::EscapeXmlText(Login) + "</Login><Senha xmlns=\"\"/>";
    xml += corpo + "</" + elementoOperacao + "></soap:Body></soap:Envelope>";
    salvarEnvelope(NomeArquivo, xml);
    return xml;
}

void ImportarViagemMonitoramento(double CodigoEmpresa, double SequencialRomaneio, bool Gravar,
                                 std::string& XMLEnvio, std::string& XMLRetorno, int& Protocolo,
                                 std::string& Mensagem) {
    XMLEnvio.clear();
    XMLRetorno.clear();
    Mensagem.clear();
    // Holds for each path that ends before the reply is read: settings missing, export not used,
    // record not built or call failed.
    Protocolo = -1;
    TParametrosMonitoramento p;
    if (!lerParametrosMonitoramento(CodigoEmpresa, p, Mensagem))
        return;
    try {
        auto porta = ravex::GetSiviraFullWebServiceSoap(false, p.Url, nullptr);
        std::unique_ptr<sivira::Viagem2> viagem = preencherViagem(SequencialRomaneio);
        // The copy is made before the call, so the caller has XMLEnvio even when the service
        // fails. In that case nothing is written to the manifest, because the exception skips the
        // write below.
        XMLEnvio = GerarEnvelopeSOAP(*viagem, p.Usuario, "", TServico::ImportarViagem, false, p.Url);
        std::unique_ptr<sivira::Retorno2> retorno = porta->ImportarViagem(p.Usuario, p.Senha, viagem.get());
        if (!retorno)
            throw rtl::Exception("O serviço não devolveu o retorno da viagem.");
        XMLRetorno = GerarEnvelopeSOAP(*retorno, "", "", TServico::ImportarViagem, true, p.Url);
        // Taken before the write: a positive Protocolo beside a failure text means that the
        // service accepted the trip but the manifest was not updated.
        Protocolo = retorno->Id();
        Mensagem = mensagemRetorno(*retorno);
        if (Gravar)
            gravarRetornoMonitoramento(XMLEnvio, XMLRetorno, Protocolo, SequencialRomaneio);
    } catch (const rtl::Exception& e) {
        Mensagem = kFalhaEnvio + e.Message;
    }
}

void CancelarViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                 double CodigoEmpresa, bool Gravar, std::string& XMLRetorno, int& Protocolo,
                                 std::string& Mensagem) {
    XMLRetorno.clear();
    Mensagem.clear();
    Protocolo = -1;
    TParametrosMonitoramento p;
    if (!lerParametrosMonitoramento(CodigoEmpresa, p, Mensagem))
        return;
    try {
        auto porta = ravex::GetSiviraFullWebServiceSoap(false, p.Url, nullptr);
        std::unique_ptr<sivira::Retorno2> retorno =
            porta->CancelarViagem(p.Usuario, p.Senha, IdViagem, Identificador, Cnpj, p.CodigoCancelamento);
        if (!retorno)
            throw rtl::Exception("O serviço não devolveu o retorno do cancelamento.");
        XMLRetorno = GerarEnvelopeSOAP(*retorno, "", "", TServico::CancelarViagem, true, p.Url);
        // Identificador has to be the manifest's number as text. StrToFloat reads it only once the
        // service has accepted, so a text that is no number leaves the trip cancelled there, the
        // manifest unmarked and a failure text beside a positive Protocolo.
        Protocolo = retorno->Id();
        Mensagem = mensagemRetorno(*retorno);
        // A refused cancellation leaves the manifest as it was, so the managers can cancel it again.
        if (Gravar && Protocolo > 0)
            gravarCancelamentoMonitoramento(rtl::StrToFloat(Identificador));
    } catch (const rtl::Exception& e) {
        Mensagem = kFalhaEnvio + e.Message;
    }
}

void ExibirLogMonitoramento(vcl::TCustomRichEdit* Log, const std::string& Texto, vcl::TColor Cor) {
    Log->SelAttributes->Color = Cor;
    // Style is set for black lines too, or they would inherit the bold of the line before.
    Log->SelAttributes->Style = Cor == vcl::clBlack ? vcl::TFontStyles{} : vcl::TFontStyles{vcl::fsBold};
    Log->Lines->Add(Texto);
    if (Log->CanFocus())
        Log->SetFocus();
    // Lets the window repaint during a long send. It also runs other pending events, so a handler
    // can be entered while the one that called this is still at work.
    vcl::Application->ProcessMessages();
}
