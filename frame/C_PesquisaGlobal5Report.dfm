object F_PesquisaGlobal5Report: TF_PesquisaGlobal5Report
  Caption = 'Pesquisa '
  Position = poScreenCenter
end
