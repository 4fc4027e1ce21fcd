object F_eDocImpressaoDocumentos: TF_eDocImpressaoDocumentos
  Width = 320
  Height = 170
  Caption = 'Impressão de Documentos'
  Position = poScreenCenter
  BorderStyle = bsDialog
  object chkCartaFrete: TCheckBox
    Left = 16
    Top = 16
    Width = 200
    Height = 17
    Caption = 'Carta Frete'
  end
  object chkAbastecimento: TCheckBox
    Left = 16
    Top = 40
    Width = 200
    Height = 17
    Caption = 'Ordem de Abastecimento'
  end
  object btnImprimir: TButton
    Left = 16
    Top = 88
    Width = 88
    Height = 25
    Caption = '&Imprime'
  end
  object btnVisualizar: TButton
    Left = 112
    Top = 88
    Width = 88
    Height = 25
    Caption = '&Visualiza'
  end
  object btnSair: TButton
    Left = 208
    Top = 88
    Width = 88
    Height = 25
    Caption = '&Sair'
  end
end
