inherited F_MensagemNossoNumero: TF_MensagemNossoNumero
  Width = 469
  Height = 225
  Caption = 'Limite da Faixa de Nosso Número atingido ...'
  Position = poScreenCenter
  inherited Panel_ToolBar: TPanel
    Width = 469
    inherited Panel_TopToolBar: TPanel
      Width = 469
      inherited ToolBar1: TToolBar
        Width = 469
        inherited B_Sair: TSpeedButton
          Caption = '&Ok'
        end
      end
    end
  end
  object lblMensagem: TLabel
    Left = 5
    Top = 51
    Width = 455
    Height = 123
    Alignment = taCenter
    Caption = ''
    WordWrap = True
    Font.Color = clRed
    Font.Name = 'MS Sans Serif'
    Font.Size = 9
    Font.Style = [fsBold]
  end
  object Label1: TLabel
    Left = 10
    Top = 173
    Width = 441
    Height = 39
    Alignment = taCenter
    Caption = 'Observação: Caso não deseje visualizar esta mensagem até que se atualize a Faixa de números válidos, acesse o cadastro de Contas Correntes e desmarque a opção de "Exibir aviso de término da faixa".'
    WordWrap = True
  end
end
