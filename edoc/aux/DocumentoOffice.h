#pragma once
// Office text documents with merge tags: an ODF text (.odt) or an OOXML text (.docx) read from its package,
// its "<<FIELD>>" tags replaced in the text of its paragraphs (body, headers and footers) and written back
// as a new package. A tag may be split over several runs of a paragraph, as office programs write them.
// Packages are outside input: parts are read with size limits, XML without DTDs, entities or network.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace office {

enum class TFormatoOffice { Nenhum, ODF, OOXML };

// The package's kind from its entries; Nenhum for anything that is not an ODF or OOXML text.
TFormatoOffice FormatoDocumento(const std::string& bytes);

struct TLimitesOffice {
    std::size_t TamanhoParte = 32u * 1024u * 1024u; // the largest uncompressed part read
    std::size_t Entradas = 4096;                    // the most entries a package may hold
};

class TDocumentoOffice {
public:
    // Raises for bytes that are not an ODF or OOXML text, or that pass the limits.
    explicit TDocumentoOffice(const std::string& bytes, const TLimitesOffice& limites = {});
    ~TDocumentoOffice();
    TDocumentoOffice(const TDocumentoOffice&) = delete;
    TDocumentoOffice& operator=(const TDocumentoOffice&) = delete;

    TFormatoOffice Formato() const { return formato_; }

    // Replaces every occurrence of `tag`, compared without regard to case, by `valor`; answers how many.
    // The text put in is never searched again, so a value that holds its own tag ends the replacement.
    int Substitui(const std::string& tag, const std::string& valor);

    // The text of the paragraphs, one line each, parts in package order.
    std::string Texto() const;
    // The package with the replacements made.
    std::string Bytes() const;
    // Writes the package to the file; raises with the file's name when it cannot be written.
    void Grava(const std::string& arquivo) const;

private:
    struct TParte;
    std::string original_;
    TFormatoOffice formato_ = TFormatoOffice::Nenhum;
    std::vector<std::unique_ptr<TParte>> partes_;
};

// "<<" + the name in upper case + ">>".
std::string TagCampo(const std::string& nome);

namespace texts {
inline constexpr const char* kNaoDocumento = "O modelo não é um documento ODF (.odt) ou OOXML (.docx).";
inline constexpr const char* kParteGrande = "A parte %s do modelo passa do tamanho permitido.";
inline constexpr const char* kXmlInvalido = "A parte %s do modelo não é um XML válido.";
inline constexpr const char* kGravar = "Não foi possível gravar o documento %s.";
} // namespace texts

} // namespace office
