// The stand-in's NFS-e book: a lot of RPS gets one reply line per RPS (its new handle, or the server's
// "already exists" error naming "rps(N)" and "série(S)" for an RPS it holds); a resolve authorises the RPS
// of a handle; consults answer by handle, integration id or CNPJ + RPS + series with the asked fields in
// order, "Nenhum registro encontrado" when none matches; a discard drops the RPS, a cancellation cancels it;
// an XML export answers the address of a file listing the RPS it holds.
#include <cctype>
#include <sstream>

#include "tests/support/ManagerStandIn.h"

namespace standin {

namespace {

// Splits at each comma and keeps the order, since the consult writes its columns in the order
// asked. Empty text gives no items; "a,,b" gives three, the middle one empty; a trailing comma
// adds none.
std::vector<std::string> CamposNFSe(const std::string& texto) {
    std::vector<std::string> r;
    std::string item;
    std::istringstream in(texto);
    while (std::getline(in, item, ','))
        r.push_back(item);
    return r;
}

// "nome=valor" filters joined by " and " (the form's "+" decoded as a blank).
std::map<std::string, std::string> FiltroNFSe(const std::string& filtro) {
    // Cuts the text at each " and " and each part at its first "=", so "nrps=12 and serie=A" gives
    // nrps → 12 and serie → A. When a name is repeated, the last value wins.
    std::map<std::string, std::string> r;
    std::string resto = filtro;
    for (;;) {
        // With no separator left, e is npos and substr takes the whole rest, so the last part is
        // handled like the others before the loop ends.
        const size_t e = resto.find(" and ");
        const std::string parte = resto.substr(0, e);
        const size_t igual = parte.find('=');
        if (igual != std::string::npos)
            r[parte.substr(0, igual)] = parte.substr(igual + 1);
        if (e == std::string::npos)
            break;
        // The 5 is the length of " and ", both blanks included.
        resto = resto.substr(e + 5);
    }
    return r;
}

} // namespace

// Picks the operation by method and by what follows the service prefix. The path must be at least
// as long as that prefix, because substr throws when it starts past the end. Refusals travel as
// status 200 with a body of "EXCEPTION", a class name and a message joined by the delimiter, so a
// client has to read the body to tell them from success; 404 is left for routes that match
// nothing.
Reply ManagerStandIn::bookNFSe(const Request& r) {
    const std::string& d = delimitador_;
    const std::string rota = r.path.substr(std::string("/ManagerAPIWeb/nfse/").size());
    // A field the request lacks reads as empty text, so the branches below need no presence
    // checks.
    auto campo = [&r](const std::string& nome) {
        auto it = r.fields.find(nome);
        return it == r.fields.end() ? std::string() : it->second;
    };
    auto porHandle = [&](const std::string& handle) {
        auto it = rps_.find(handle);
        return it;
    };
    auto nenhum = [] { return Reply{.status = 200, .body = "Nenhum registro encontrado"}; };
    if (r.method == "POST" && rota == "envia") {
        std::string body;
        Rps atual;
        bool dentro = false;
        std::istringstream lines(campo("arquivo"));
        for (std::string line; std::getline(lines, line);) {
            // getline removes only the line feed; with the carriage return left on, the
            // "INCLUIRRPS" and "SALVARRPS" comparisons would fail and values would carry it.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Only the first "=" separates, so a value may itself contain one.
            const size_t igual = line.find('=');
            std::string nome = igual == std::string::npos ? line : line.substr(0, igual);
            // The field names come as the database wrote the query's columns: upper case.
            for (char& c : nome)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::string valor = igual == std::string::npos ? "" : line.substr(igual + 1);
            // The two markers are compared with the line as it came, so they must be upper case
            // already. Starting from a blank record keeps a field missing in this RPS from
            // inheriting the previous one's value.
            if (line == "INCLUIRRPS") {
                atual = Rps{};
                dentro = true;
            } else if (dentro && (nome == "NUMERORPS" || nome == "NUMERORT")) {
                atual.nrps = valor;
            } else if (dentro && (nome == "SERIERPS" || nome == "CODIGOSERIERT")) {
                atual.serie = valor;
            } else if (dentro && nome == "IDINTEGRACAO") {
                atual.idintegracao = valor;
            } else if (line == "SALVARRPS") {
                // Closes the record: field lines are ignored from here until the next
                // "INCLUIRRPS".
                dentro = false;
                bool existe = false;
                // Number and series must both match, in whatever situation the held RPS is.
                // Records saved earlier in the same lot count too, so sending 12/A twice in one
                // lot gives a handle and then an error.
                for (const auto& [h, x] : rps_)
                    existe = existe || (x.nrps == atual.nrps && x.serie == atual.serie);
                if (existe) {
                    body += "EXCEPTION" + d + "EspdManNFSeJaExiste" + d + "O rps(" + atual.nrps +
                            ") com série(" + atual.serie + ") já existe no Manager\r\n";
                    // Leaves before the counter moves, so a refused RPS uses up no handle and the
                    // rest of the lot is still processed.
                    continue;
                }
                const std::string handle = std::to_string(++proximoHandle_);
                atual.situacao = "RECEBIDA";
                atual.motivo = "RPS recebido";
                rps_[handle] = atual;
                // The integration id goes back beside the handle, which lets the sender pair each
                // reply line with its own record.
                body += handle + d + atual.idintegracao + d + "RECEBIDA\r\n";
            }
        }
        return {.status = 200, .body = body};
    }
    if (r.method == "POST" && rota == "resolve") {
        auto it = porHandle(campo("Handle"));
        if (it == rps_.end())
            return {.status = 200,
                    .body =
                        "EXCEPTION" + d + "EspdManNFSeHandleNotFoundException" + d + "Handle nao encontrado"};
        // "AUTORIZADA" is the one situation the cancellation below accepts, so an RPS has to be
        // resolved before it can be cancelled.
        it->second.situacao = "AUTORIZADA";
        it->second.motivo = "NFS-e autorizada pela prefeitura";
        // Derived from the number, so RPS 12 gets protocol "NFS12"; the date is a constant, which
        // keeps the answers the same from run to run.
        it->second.nprotocolo = "NFS" + it->second.nrps;
        it->second.dtAutorizacao = "16/12/2026 09:00:00";
        return {.status = 200, .body = "OK"};
    }
    if (r.method == "GET" && rota == "consulta") {
        const std::map<std::string, std::string> f = FiltroNFSe(campo("Filtro"));
        // All terms must hold together. An empty filter matches nothing, while one with only a
        // CNPJ matches every RPS, since that term is skipped but still makes the filter non-empty.
        auto casa = [&f](const std::string& handle, const Rps& x) {
            for (const auto& [nome, valor] : f) {
                if (nome == "cnpj")
                    continue; // one company per stand-in
                // A filter name not listed here compares against a control character, so it fails
                // to match instead of being ignored.
                const std::string v = nome == "handle"         ? handle
                                      : nome == "idintegracao" ? x.idintegracao
                                      : nome == "nrps"         ? x.nrps
                                      : nome == "serie"        ? x.serie
                                                               : std::string("\x01");
                if (v != valor)
                    return false;
            }
            return !f.empty();
        };
        std::string body;
        for (const auto& [handle, x] : rps_) {
            if (!casa(handle, x))
                continue;
            std::string line;
            bool first = true;
            for (const std::string& nome : CamposNFSe(campo("Campos"))) {
                // The flag, rather than a test for an empty line, decides on the delimiter, so an
                // empty first column still gets its separator.
                if (!first)
                    line += d;
                first = false;
                // A name not listed gives an empty column and keeps the later ones in place: with
                // a comma as delimiter, "handle,xyz,nrps" for handle 7 and RPS 12 gives "7,,12".
                line += nome == "handle"           ? handle
                        : nome == "nprotocolo"     ? x.nprotocolo
                        : nome == "idintegracao"   ? x.idintegracao
                        : nome == "motivo"         ? x.motivo
                        : nome == "situacao"       ? x.situacao
                        : nome == "envemail"       ? std::string("0")
                        : nome == "dtCancelamento" ? x.dtCancelamento
                        : nome == "dtAutorizacao"  ? x.dtAutorizacao
                        : nome == "nrps"           ? x.nrps
                        : nome == "serie"          ? x.serie
                        : nome == "nprotcanc"      ? x.nprotcanc
                                                   : std::string();
            }
            body += line + "\r\n";
            // Only the exact text "1" limits the answer; with another value all matches are
            // listed.
            if (campo("limite") == "1")
                break;
        }
        // Each match adds at least its line end, so an empty body means that nothing matched.
        return body.empty() ? nenhum() : Reply{.status = 200, .body = body};
    }
    if (r.method == "POST" && rota == "descarta") {
        auto it = porHandle(campo("handle"));
        if (it == rps_.end())
            return {.status = 200,
                    .body =
                        "EXCEPTION" + d + "EspdManNFSeHandleNotFoundException" + d + "Handle nao encontrado"};
        // Once erased, the same number and series can be sent again and get a new handle, as the
        // counter does not go back.
        rps_.erase(it);
        return {.status = 200, .body = "OK"};
    }
    if (r.method == "POST" && rota == "cancela") {
        // Finds the RPS by number and series, not by handle. An unknown, merely received or
        // already cancelled one falls through to the same refusal, so a second cancellation fails.
        for (auto& [handle, x] : rps_)
            if (x.nrps == campo("NumRPS") && x.serie == campo("SerieRPS") && x.situacao == "AUTORIZADA") {
                x.situacao = "CANCELADA";
                x.nprotcanc = "CANC" + x.nrps;
                x.dtCancelamento = "16/12/2026 10:00:00";
                return {.status = 200, .body = "OK" + d + "Cancelamento de NFS-e homologado"};
            }
        return {.status = 200,
                .body =
                    "EXCEPTION" + d + "EspdManNFSeNaoAutorizada" + d + "NFS-e nao autorizada para cancelar"};
    }
    // Answers the same whatever is sent and leaves the book as it is.
    if (r.method == "POST" && rota == "email")
        return {.status = 200, .body = "OK,E-mail enviado"};
    // The XML export answers where to fetch the file; the file lists the RPS the server holds.
    if (r.method == "POST" && rota == "exportaxml") {
        // The form comes encoded as one text, a "name=value" per line.
        std::map<std::string, std::string> linhas;
        // Decoding has to come before the split, because the line breaks are themselves encoded in
        // the body.
        std::istringstream corpo(DecodeForm(r.body));
        for (std::string linha; std::getline(corpo, linha);) {
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            const size_t igual = linha.find('=');
            if (igual != std::string::npos)
                linhas[linha.substr(0, igual)] = linha.substr(igual + 1);
        }
        // Indexing the map yields empty text for a missing name, so an absent "Tipo" or
        // "DtInicial" is refused as well.
        if (linhas["Tipo"] != "EMISSAO" || linhas["DtInicial"].empty())
            return {.status = 200,
                    .body =
                        "EXCEPTION" + d + "EspdManNFSeExportacao" + d + "Parametros de exportacao invalidos"};
        // The address leads back to this same server, to the "arquivo/" branch below; an
        // "NInicial" of 12 ends it in "arquivo/12.xml".
        return {.status = 200,
                .body = "http://127.0.0.1:" + std::to_string(port_) + "/ManagerAPIWeb/nfse/arquivo/" +
                        linhas["NInicial"] + ".xml"};
    }
    // The file name is not looked at: the listing holds every RPS in the book, with its situation
    // as it is at the time of the download.
    if (r.method == "GET" && rota.rfind("arquivo/", 0) == 0) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ListaNfse>";
        for (const auto& [handle, x] : rps_)
            xml += "<Nfse><Rps>" + x.nrps + "</Rps><Serie>" + x.serie + "</Serie><Situacao>" + x.situacao +
                   "</Situacao><Servico>Prestação de serviço</Servico></Nfse>";
        return {.status = 200, .body = xml + "</ListaNfse>"};
    }
    return {.status = 404, .body = "Not Found"};
}

} // namespace standin
