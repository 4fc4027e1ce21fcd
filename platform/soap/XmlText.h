#pragma once
// Checks on the texts that go into a request or a setting, and the redaction of secrets in logged XML.
#include <string>
#include <string_view>
#include <vector>

namespace soap {

// Raises ESOAPDomConvertError (naming `what`) unless the text is valid UTF-8 made only of characters
// XML 1.0 allows (tab, line feed and carriage return are the only control characters).
void CheckXmlText(std::string_view text, std::string_view what);
// The text with "&", "<" and ">" (and a carriage return) written as XML references, ready to stand as an
// element's content; other characters pass unchanged.
std::string EscapeXmlText(std::string_view text);
// Raises ESOAPError when a namespace, action or address setting holds a line break or another control
// character: it would split the HTTP header or the document it goes into.
void CheckSetting(std::string_view value, std::string_view what);

// The words that mark a field as secret, compared without regard to case within the element's name.
const std::vector<std::string>& DefaultSecretWords();
bool IsSecretName(std::string_view localName, const std::vector<std::string>& words);
// The XML with the text of every element whose local name is secret replaced by "***".
std::string RedactSecrets(std::string_view xml, const std::vector<std::string>& words);

} // namespace soap
