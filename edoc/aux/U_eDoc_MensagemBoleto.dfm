object F_eDoc_MensagemBoleto: TF_eDoc_MensagemBoleto
  Width = 560
  Height = 220
  Caption = 'Alerta'
  Position = poScreenCenter
  BorderStyle = bsSingle
  BorderIcons = []
  object lblMensagem: TLabel
    Left = 16
    Top = 12
    Width = 528
    Height = 120
    Alignment = taCenter
    WordWrap = True
    Caption = 'As notas selecionadas possuem Boletos Pendentes. '#13#10'Deseja Imprimir Boletos Prontos, Gerar e Imprimir Boletos Pendentes?'#13#10#13#10' Sim = Imprime Boletos Prontos, Gera e Imprime Boletos Pendentes'#13#10' Não = Imprime Boletos Prontos e Gera Boletos Pendentes Posteriormente'#13#10' Cancela = Cancela Operação. Não Gera e Não Imprime.'
  end
  object btnSim: TButton
    Left = 120
    Top = 145
    Width = 90
    Height = 28
    Caption = 'Sim'
    Hint = 'Imprimir Boletos já gerados anteriormente, executar automaticamente o processo do botão "Gerar Boleto" e Imprimir Boletos Pendentes (se o processo for bem sucedido)'
    ShowHint = True
    TabOrder = 0
  end
  object btnNao: TButton
    Left = 230
    Top = 145
    Width = 90
    Height = 28
    Caption = 'Não'
    Hint = 'Imprimir Boletos Prontos'
    ShowHint = True
    TabOrder = 1
  end
  object btnCancela: TButton
    Left = 340
    Top = 145
    Width = 90
    Height = 28
    Caption = 'Cancela'
    Hint = 'Cancelar a Operação. Não Gerar e Não Imprimir boletos. Fechar tela'
    ShowHint = True
    TabOrder = 2
  end
end
