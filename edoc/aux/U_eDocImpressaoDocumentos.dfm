inherited F_eDocImpressaoDocumentos: TF_eDocImpressaoDocumentos
  Width = 360
  Height = 190
  Caption = 'Impressão de Documentos'
  Position = poScreenCenter
  object ppQ_Reports: TQuery
    DatabaseName = 'Data_Base'
  end
  object chkContrato: TCheckBox
    Left = 16
    Top = 48
    Width = 220
    Height = 17
    Caption = 'Contrato Prestação Serviço'
    Enabled = False
  end
  object chkDeclaracao: TCheckBox
    Left = 16
    Top = 72
    Width = 220
    Height = 17
    Caption = 'Declaração'
    Enabled = False
  end
  object chkCartaFrete: TCheckBox
    Left = 16
    Top = 96
    Width = 220
    Height = 17
    Caption = 'Carta Frete'
    Enabled = False
  end
  object chkAbastecimento: TCheckBox
    Left = 16
    Top = 120
    Width = 220
    Height = 17
    Caption = 'Abastecimento Viagem'
    Enabled = False
  end
end
