inherited F_Titulo_Pagar_Ocorrencia: TF_Titulo_Pagar_Ocorrencia
  Width = 520
  Height = 300
  Caption = 'Observação'
  object mObservacao: TMemo
    Align = alClient
    ReadOnly = True
    ScrollBars = ssVertical
  end
end
